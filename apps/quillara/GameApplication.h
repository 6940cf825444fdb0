// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game binary's start-up: the command line, the player's data folder, the window and the
// frame loop, the framework with the game's form groups, the automation driver when a script is
// given, and the two scenes (consent, then the game). Run returns the process's exit code.
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Platform/DataFolder.h"

namespace Engine::Automation {
struct LaunchOptions;
}
namespace Engine::Platform {
class FrameLoop;
}

namespace Quillara {

class GameApplication {
  public:
    static int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

    // The player's folders: all of them --data-dir (created when missing), or the XDG folders
    // (see DataFolder); nothing, and in `error` which folder and why, when the save's folder
    // cannot be used (and in `shown` as phrases, see DataFolder). `notes` gets a line for the log
    // per folder that falls back to the save's.
    static std::optional<Engine::Platform::PlayerFolders>
    Folders(const Engine::Automation::LaunchOptions& options, std::string& error,
            std::vector<std::string>& notes, std::vector<Engine::Core::Phrase>* shown = nullptr);
    // The folder holding Assets/ for the editor play mode: --project-dir, else the environment's
    // QUILLARA_PROJECT_DIR, else the build setting of that name (empty by default).
    static std::string ProjectFolder(const Engine::Automation::LaunchOptions& options);

    // Runs the frames of the game once everything is set up; the default runs the loop to its end.
    // Benchmarks step the loop themselves.
    using FrameRunner = std::function<int(Engine::Platform::FrameLoop& loop)>;
    static int Run(const Engine::Automation::LaunchOptions& options, std::ostream& err,
                   FrameRunner runner = {});

  private:
    // Tells the player that the data folder cannot be used; the exit code of the run.
    static int NoDataFolder(const Engine::Automation::LaunchOptions& options, const std::string& error,
                            const std::vector<Engine::Core::Phrase>& shown);
};

} // namespace Quillara
