// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Automation/LaunchOptions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace Engine::Automation;

// Feeds lists of command-line words to ParseCommandLine and checks the options or the refusal that
// comes back. A result carries Ok(), an Error text and the parsed Options. Tables cover the
// refused spellings and the rule for pacing a run in real time, and the last test goes through the
// argc/argv form.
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
    EXPECT_EQ(ParseCommandLine({"--resource-manager", "editor"}).Options.ResourceManager, "editor");
    EXPECT_EQ(ParseCommandLine({"--draw-log", "logs/house.txt"}).Options.DrawLog, "logs/house.txt");
    // This seed is 2^64 - 1, the largest that fits in 64 bits; the refusal table below holds the
    // next number up.
    EXPECT_EQ(ParseCommandLine({"--seed", "18446744073709551615"}).Options.Seed, 18446744073709551615ull);
}

TEST(LaunchOptions, RejectsWhatItDoesNotUnderstand) {
    // 18446744073709551616 is 2^64, one past the largest seed, and has to be refused rather than
    // wrap to 0. A list here needs at least one word, because the failure message reads
    // args.front().
    const std::vector<std::vector<std::string_view>> bad = {
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "12x"},
        {"--seed", "18446744073709551616"},
        {"--seed="},
        {"--script"},
        {"--bogus"},
        {"game.txt"},
        {"--headless=1"},
        {"--resource-manager", "files"},
        {"--resource-manager"},
        {"--draw-log"},
    };
    for (const auto& args : bad) {
        auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.Ok()) << args.front();
    }
}

// Only a headless run that a script drives goes as fast as it can; without a script nothing would
// hold it, and it would take a whole core.
TEST(LaunchOptions, AHeadlessRunIsPacedUnlessAScriptDrivesIt) {
    // The last row shows that a script without --headless stays paced, so neither option lifts the
    // pacing alone.
    const std::pair<std::vector<std::string_view>, bool> cases[] = {
        {{}, true},
        {{"--headless"}, true},
        {{"--headless", "--seed", "3"}, true},
        {{"--headless", "--script", "a.qscript"}, false},
        {{"--script", "a.qscript"}, true},
    };
    for (const auto& [args, paced] : cases) {
        auto r = ParseCommandLine(args);
        ASSERT_TRUE(r.Ok()) << r.Error;
        EXPECT_EQ(r.Options.PacedInRealTime(), paced) << args.size();
    }
}

TEST(LaunchOptions, ArgvFormSkipsTheProgramName) {
    const char* argv[] = {"quillara", "--headless", nullptr};
    // The count of 2 takes in the program name; parsed as an option it would be refused like the
    // stray word game.txt above.
    auto r = ParseCommandLine(2, argv);
    ASSERT_TRUE(r.Ok());
    EXPECT_TRUE(r.Options.Headless);
}

} // namespace
