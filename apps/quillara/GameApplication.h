#pragma once
// The game binary's start-up: the command line, the player's data folder, the window and the
// frame loop, the framework with the game's form groups, the automation driver when a script is
// given, and the two scenes (consent, then the game). Run returns the process's exit code.
#include <iosfwd>
#include <memory>
#include <string>

namespace Engine::Automation {
struct LaunchOptions;
}

namespace Quillara {

class GameApplication {
  public:
    static int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

    // The player's data folder: --data-dir, or SDL's per-user folder for the game.
    static std::string DataFolder(const Engine::Automation::LaunchOptions& options);
    // The folder holding Assets/: QUILLARA_PROJECT_DIR unless the environment of a test moves it.
    static std::string ProjectFolder();

    static int Run(const Engine::Automation::LaunchOptions& options, std::ostream& err);
};

} // namespace Quillara
