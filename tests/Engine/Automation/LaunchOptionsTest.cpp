// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Automation/LaunchOptions.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine::Automation;

TEST(LaunchOptions, ReadsEveryOptionInBothForms) {
    auto r = ParseCommandLine(
        {"--data-dir", "/tmp/d", "--seed=42", "--headless", "--script", "a.txt", "--screenshots=shots"});
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_EQ(r.Options.DataDir, "/tmp/d");
    EXPECT_EQ(r.Options.Seed, 42u);
    EXPECT_TRUE(r.Options.Headless);
    EXPECT_EQ(r.Options.Script, "a.txt");
    EXPECT_EQ(r.Options.Screenshots, "shots");
    EXPECT_TRUE(ParseCommandLine({}).Ok());
    EXPECT_EQ(ParseCommandLine({"--seed", "18446744073709551615"}).Options.Seed, 18446744073709551615ull);
}

TEST(LaunchOptions, RejectsWhatItDoesNotUnderstand) {
    const std::vector<std::vector<std::string_view>> bad = {
        {"--seed"},       {"--seed", "-1"}, {"--seed", "12x"}, {"--seed", "18446744073709551616"},
        {"--seed="},      {"--script"},     {"--bogus"},       {"game.txt"},
        {"--headless=1"},
    };
    for (const auto& args : bad) {
        auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.Ok()) << args.front();
    }
}

TEST(LaunchOptions, ArgvFormSkipsTheProgramName) {
    const char* argv[] = {"quillara", "--headless", nullptr};
    auto r = ParseCommandLine(2, argv);
    ASSERT_TRUE(r.Ok());
    EXPECT_TRUE(r.Options.Headless);
}

} // namespace
