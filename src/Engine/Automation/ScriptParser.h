// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads an automation script: one command a line, blank lines and lines starting with '#'
// ignored, "\r\n" endings accepted. A script is outside input, so every number is checked
// (finite, in range) and screenshot names must be plain file names; the first bad line stops
// parsing with a "script:LINE: expected ... found ..." message.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Automation/ScriptCommand.h"

namespace Engine::Automation {

struct ParsedScript {
    std::vector<ScriptCommand> Commands;
    std::string Error; // empty on success
    bool Ok() const { return Error.empty(); }
};

class ScriptParser {
  public:
    // Upper bounds that keep a mistyped number from running for hours.
    static constexpr long long MaxFrames = 10'000'000;
    static constexpr float MaxSeconds = 100'000.0f;
    static constexpr float MaxCoordinate = 1'000'000.0f;

    static ParsedScript Parse(std::string_view text);
    // A screenshot name is one plain file name: letters, digits, '_', '-', '.', not starting with '.'.
    static bool IsSafeFileName(std::string_view name);
    // The names `key` takes: back, and the keys of the focus, the house's pan and its zoom.
    static bool IsKeyName(std::string_view name);
    // "\n" becomes a line break and "\\" a backslash; any other backslash stays as it is.
    static std::string Unescape(std::string_view text);
};

} // namespace Engine::Automation
