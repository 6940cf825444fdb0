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

    // The player's data folder: --data-dir (created when missing), or SDL's per-user folder for
    // the game; nothing, and in `error` which folder and why, when it cannot be used.
    static std::optional<std::string> DataFolder(const Engine::Automation::LaunchOptions& options,
                                                 std::string& error);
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
    static int NoDataFolder(const Engine::Automation::LaunchOptions& options, const std::string& error);
};

} // namespace Quillara
