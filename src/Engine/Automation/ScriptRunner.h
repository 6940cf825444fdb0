// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays a parsed automation script against a running game, one step per frame. Step() is called
// at the start of every frame, before input is read: it finishes every command that needs no
// frame (a met expectation, a dump), then starts or continues the one that does (frames, waits,
// presses) and returns. Expectations are checked on what the previous frames left on screen and
// give up after 5 seconds of game time with a "script:LINE: expected ... found ..." message.
#include <chrono>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Automation/AutomationTarget.h"
#include "Engine/Automation/ScriptCommand.h"
#include "Engine/Automation/Selector.h"

namespace Engine::Automation {

class ScriptRunner {
  public:
    static constexpr float Patience = 5.0f; // seconds of game time an expectation or a tap waits

    enum class State { Running, Finished, Failed };

    ScriptRunner(std::vector<ScriptCommand> commands, AutomationTarget& target, std::string screenshotDir,
                 std::ostream& dumpOut);

    // deltaTime: the game time the coming frame will advance by.
    State Step(float deltaTime);
    // Work off the frame (downloads, worker threads) runs in real time while unthrottled frames
    // race ahead in game time; with a floor set, an expectation or a tap gives up only once both
    // its game time and this much real time have passed, so a slow machine does not fail a
    // script that a player would see pass. Zero (the default) counts game time alone.
    void SetRealTimePatience(std::chrono::steady_clock::duration floor) { m_realPatience = floor; }
    State Current() const { return m_state; }
    const std::string& Error() const { return m_error; }
    // 0 while running or when finished, 3 after a failed command.
    int ExitCode() const { return m_state == State::Failed ? 3 : 0; }

    static std::string DumpText(const ViewForest& forest);

  private:
    enum class Progress { Done, NeedFrame };
    Progress Run(const ScriptCommand& c, float dt);
    Progress RunTap(const ScriptCommand& c, float dt);
    Progress RunTapAt(const ScriptCommand& c);
    Progress RunDrag(const ScriptCommand& c, float dt);
    Progress RunExpect(const ScriptCommand& c, float dt);
    Progress RunExpectFits(const ScriptCommand& c, float dt);
    Progress RunScreenshot(const ScriptCommand& c);
    Progress Fail(const ScriptCommand& c, const std::string& expected, const std::string& found);
    const Selector* SelectorOf(const ScriptCommand& c);
    void NextCommand();
    // Counts the frame's game time towards the command's patience; true once it has run out.
    bool OutOfPatience(float dt);
    // A named row of a long list that has no object yet is brought into view for the next frame.
    void RevealFirst(const std::vector<Selector::UnmadeRow>& unmade);

    std::vector<ScriptCommand> m_commands;
    AutomationTarget& m_target;
    std::string m_screenshotDir;
    std::ostream& m_dumpOut;
    std::size_t m_index = 0;
    State m_state = State::Running;
    std::string m_error;

    // State of the command under way; reset by NextCommand.
    int m_phase = 0;
    long long m_framesLeft = -1;
    float m_elapsed = 0.0f;
    std::chrono::steady_clock::time_point m_waitingSince{};
    std::chrono::steady_clock::duration m_realPatience{};
    float m_x = 0.0f, m_y = 0.0f;
    std::optional<Selector> m_selector;
};

} // namespace Engine::Automation
