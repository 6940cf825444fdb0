// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of an automation script, parsed. Which members are used depends on the kind.
#include <string>

namespace Engine::Automation {

enum class CommandKind {
    Frames,             // frames N
    Wait,               // wait S
    Tap,                // tap SEL
    TapAt,              // tap-at X Y
    Drag,               // drag X1 Y1 X2 Y2 S
    KeyBack,            // key back|enter|space|tab|shift-tab|left|right|up|down|w|a|s|d|plus|minus|1|2|3
    CloseWindow,        // close-window (what the window manager's close button sends)
    ExpectText,         // expect-text SEL TEXT
    ExpectTextContains, // expect-text-contains SEL TEXT
    ExpectVisible,      // expect-visible SEL
    ExpectAbsent,       // expect-absent SEL
    ExpectFits,         // expect-fits (no shown label's text spills out of its box)
    Screenshot,         // screenshot NAME
    Dump,               // dump
};

struct ScriptCommand {
    CommandKind Kind = CommandKind::Frames;
    int Line = 0;         // 1-based line in the script file
    long long Count = 0;  // frames
    float Seconds = 0.0f; // wait, drag
    float X1 = 0, Y1 = 0; // tap-at, drag start
    float X2 = 0, Y2 = 0; // drag end
    std::string Selector; // tap, expect-*
    std::string Text;     // expect-text(-contains), with \n already a line break
    std::string Name;     // screenshot, key
};

} // namespace Engine::Automation
