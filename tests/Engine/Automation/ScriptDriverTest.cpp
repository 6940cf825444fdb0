// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Automation/ScriptDriver.h"
#include "Engine/Automation/ScriptParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace Engine::Automation;

// Drives ScriptDriver frame by frame against a target that shows nothing and ignores input, so
// that the outcome depends on the script alone. BeforeFrame returns true while the game should go
// on and false once the run has ended, after which ExitCode tells how it went. FromOptions is
// tested apart from that, with script files on disk, for the cases where it hands back no driver.
class Empty : public AutomationTarget {
  public:
    ViewForest Snapshot() override { return {}; }
    void PressTouch(float, float) override {}
    void MoveTouch(float, float) override {}
    void ReleaseTouch(float, float) override {}
    void ReleaseBackKey() override {}
    void RequestScreenshot(const std::string&) override {}
    bool ScreenshotResult(std::string&) override { return true; }
};

TEST(ScriptDriver, EndsAtTheScriptsEndOrWhenTheGameQuits) {
    Empty target;
    std::ostringstream out, err;
    // Two frames are let through and the third call ends the run, since the script's end is
    // noticed on the call after its last frame.
    ScriptDriver d(ScriptParser::Parse("frames 2").Commands, target, ".", out, err);
    EXPECT_TRUE(d.BeforeFrame(0.1f));
    EXPECT_TRUE(d.BeforeFrame(0.1f));
    EXPECT_FALSE(d.BeforeFrame(0.1f));
    EXPECT_EQ(d.ExitCode(), 0);

    ScriptDriver q(ScriptParser::Parse("frames 100").Commands, target, ".", out, err);
    EXPECT_TRUE(q.BeforeFrame(0.1f));
    // Quitting cuts the 100 frames short after one, and still counts as success because no command
    // had failed.
    q.OnGameQuit();
    EXPECT_FALSE(q.BeforeFrame(0.1f));
    EXPECT_TRUE(q.Ended());
    EXPECT_EQ(q.ExitCode(), 0);
    EXPECT_TRUE(err.str().empty());
}

TEST(ScriptDriver, AFailureIsPrintedOnceAndGivesThree) {
    Empty target;
    std::ostringstream out, err;
    ScriptDriver d(ScriptParser::Parse("# c\nexpect-visible **/X").Commands, target, ".", out, err);
    int frames = 0;
    while (d.BeforeFrame(1.0f / 30.0f))
        ++frames;
    // One more call after the end must not print the failure again; the exact comparison of err
    // below would show a second line.
    d.BeforeFrame(1.0f / 30.0f);
    EXPECT_EQ(d.ExitCode(), 3);
    EXPECT_EQ(err.str(), "script:2: expected a shown object at **/X found none\n");
    // An expectation waits five seconds of game time: 150 frames of 1/30 s.
    EXPECT_EQ(frames, 150);
}

TEST(ScriptDriver, OptionsWithoutAScriptMakeNoDriverAndBadScriptsAreRefused) {
    Empty target;
    std::string error;
    int code = -1;
    // A null driver has two meanings. With an empty error no script was asked for; with a text in
    // error the start was refused and code holds the exit code.
    EXPECT_EQ(ScriptDriver::FromOptions({}, target, error, code), nullptr);
    EXPECT_TRUE(error.empty());

    LaunchOptions missing;
    missing.Script = "/nonexistent/script.txt";
    EXPECT_EQ(ScriptDriver::FromOptions(missing, target, error, code), nullptr);
    EXPECT_EQ(code, 2);
    EXPECT_NE(error.find("cannot read script"), std::string::npos);

    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    auto dir = std::filesystem::temp_directory_path() / ("quillara-driver-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Both streams are temporaries, so each file is flushed and closed at the end of its
    // statement, before FromOptions reads it.
    std::ofstream(dir / "bad.txt") << "frames 1\nexplode\n";
    std::ofstream(dir / "good.txt") << "frames 1\n";
    LaunchOptions bad;
    bad.Script = (dir / "bad.txt").string();
    EXPECT_EQ(ScriptDriver::FromOptions(bad, target, error, code), nullptr);
    // A script that can be read but not parsed gives 3, the same code as a failed expectation,
    // while an unreadable one gives 2.
    EXPECT_EQ(code, 3);
    EXPECT_EQ(error, "script:2: expected a command found 'explode'\n");
    LaunchOptions good;
    good.Script = (dir / "good.txt").string();
    good.Screenshots = (dir / "shots").string();
    EXPECT_NE(ScriptDriver::FromOptions(good, target, error, code), nullptr);
    // The folder did not exist before, so FromOptions itself has to create it.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "shots"));
    std::filesystem::remove_all(dir);
}

} // namespace
