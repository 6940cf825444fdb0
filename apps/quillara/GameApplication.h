#pragma once
// The game binary's start-up: the command line, the player's data folder, the window and the
// frame loop, the framework with the game's form groups, the automation driver when a script is
// given, and the two scenes (consent, then the game). Run returns the process's exit code.
#include <functional>
#include <iosfwd>
#include <memory>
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

    // The player's data folder: --data-dir, or SDL's per-user folder for the game.
    static std::string DataFolder(const Engine::Automation::LaunchOptions& options);
    // The folder holding Assets/: QUILLARA_PROJECT_DIR unless the environment of a test moves it.
    static std::string ProjectFolder();

    // Runs the frames of the game once everything is set up; the default runs the loop to its end.
    // Benchmarks step the loop themselves.
    using FrameRunner = std::function<int(Engine::Platform::FrameLoop& loop)>;
    static int Run(const Engine::Automation::LaunchOptions& options, std::ostream& err,
                   FrameRunner runner = {});
};

} // namespace Quillara
