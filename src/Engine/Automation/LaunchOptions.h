// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's command line asks for:
//   quillara [--data-dir DIR] [--seed N] [--headless] [--script FILE] [--screenshots DIR]
//            [--play-mode offline|host|web|editor] [--asset-host URL] [--project-dir DIR]
//            [--draw-log FILE] [--log-level info|debug] [--help] [--version]
// Each option also takes the --name=value form. ParseCommandLine never exits the process; the
// caller prints Error() and Usage() and returns 2 when parsing fails.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Automation {

struct LaunchOptions {
    std::optional<std::string> DataDir;
    std::optional<std::uint64_t> Seed;
    bool Headless = false;
    std::optional<std::string> Script;
    std::optional<std::string> Screenshots;
    // Measuring: the draw log (Engine/Render/DrawLog) of each frame that takes a screenshot.
    std::optional<std::string> DrawLog;
    // Resource loading: kept as text here and checked by the resource settings that own them.
    std::optional<std::string> PlayMode;
    std::optional<std::string> AssetHost;
    std::optional<std::string> ProjectDir; // the folder holding Assets/, for the editor play mode
    // "editor": in the editor play mode, assets through the editor resource manager (names checked
    // against the project's files, letter case included) instead of the simulated package.
    std::optional<std::string> ResourceManager;
    bool DebugLog = false; // --log-level debug: the log file keeps long lines (whole records) too
    bool Help = false;
    bool Version = false;

    // A run without a window or a script has nothing that drives it faster than a player: it is
    // held to the frame rate in real time, as a window is. A headless script runs as fast as it can.
    bool PacedInRealTime() const { return !Headless || !Script; }
};

struct ParseResult {
    LaunchOptions Options;
    std::string Error; // empty when the line was understood
    bool Ok() const { return Error.empty(); }
};

ParseResult ParseCommandLine(const std::vector<std::string_view>& args);
ParseResult ParseCommandLine(int argc, const char* const* argv);
std::string_view Usage();

} // namespace Engine::Automation
