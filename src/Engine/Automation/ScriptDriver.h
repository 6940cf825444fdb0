// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The automation driver as the game's frame loop sees it: made from the command line's --script
// and --screenshots, it plays the script against the running game, one step at the start of
// every frame (after input is read, before the frame uses it), and says when the run ends and
// with which exit code (0 at the script's end or when the game quits, 3 after a failed command,
// whose "script:LINE: expected ... found ..." line goes to the error stream).
//
//   auto driver = Engine::Automation::ScriptDriver::FromOptions(options, target, error);
//   if (!error.empty()) { std::cerr << error; return 2; }
//   ... each frame, after input: if (driver && !driver->BeforeFrame(dt)) break;
//   ... when the game quits by itself: driver->OnGameQuit();
//   return driver ? driver->ExitCode() : 0;
#include <chrono>
#include <iosfwd>
#include <memory>
#include <string>

#include "Engine/Automation/AutomationTarget.h"
#include "Engine/Automation/LaunchOptions.h"
#include "Engine/Automation/ScriptRunner.h"

namespace Engine::Automation {

class ScriptDriver {
  public:
    static constexpr std::size_t MaxScriptBytes = 4u << 20;
    // Least real time an expectation of a script read from the command line waits before it
    // fails (see ScriptRunner::SetRealTimePatience).
    static constexpr std::chrono::seconds RealTimePatience{10};

    // Null without --script. On a script that cannot be read or parsed: null, `error` says why
    // (a parse error in the "script:LINE: ..." form) and exitCodeOnError is 2 for an unreadable
    // file, 3 for a bad line. Creates the screenshots folder.
    static std::unique_ptr<ScriptDriver> FromOptions(const LaunchOptions& options, AutomationTarget& target,
                                                     std::string& error, int& exitCodeOnError);
    static std::unique_ptr<ScriptDriver> FromText(std::string_view script, AutomationTarget& target,
                                                  std::string screenshotDir, std::string& error);

    ScriptDriver(std::vector<ScriptCommand> commands, AutomationTarget& target, std::string screenshotDir,
                 std::ostream& out, std::ostream& err);

    // One script step for the frame about to run; false once the run should end (script done or
    // failed). The failure message is written to the error stream once.
    bool BeforeFrame(float deltaTime);
    // The game ended by itself (quit button, back key): the run ends with 0 unless already failed.
    void OnGameQuit() { m_gameQuit = true; }
    bool Ended() const { return m_gameQuit || m_runner.Current() != ScriptRunner::State::Running; }
    int ExitCode() const { return m_runner.ExitCode(); }
    const std::string& Error() const { return m_runner.Error(); }

  private:
    ScriptRunner m_runner;
    std::ostream& m_err;
    bool m_reported = false;
    bool m_gameQuit = false;
};

} // namespace Engine::Automation
