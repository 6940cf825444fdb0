// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the automation driver into a frame loop: made from the command line, it wires an
// EngineTarget to the loop's input (touch 0 and the back key, injected at the loop's Input
// phase), to its screenshots and to the main camera and 2D colliders (so `tap` reaches
// furniture), steps the script every frame and asks the loop to quit with the driver's exit code
// when the script ends or fails. Attach it before the UI's pointer step, so that an injected
// press reaches the UI in the same frame.
//
//   std::string error; int code = 0;
//   auto session = Engine::Automation::AutomationSession::Start(options, loop, framework, error, code);
//   if (!error.empty()) { std::cerr << error; return code; }
//   ... add the other steps ...
//   return loop.Run();   // the driver's exit code when it ended the run, else the game's
#include <memory>
#include <string>

#include "Engine/Automation/EngineTarget.h"
#include "Engine/Automation/LaunchOptions.h"
#include "Engine/Automation/ScriptDriver.h"

namespace Engine::Platform {
class FrameLoop;
}
namespace Engine::Framework {
class Framework;
}

namespace Engine::Automation {

class AutomationSession {
  public:
    // Null without --script, or when the script cannot be used (then `error` and `exitCode` are set).
    static std::unique_ptr<AutomationSession> Start(const LaunchOptions& options,
                                                    ::Engine::Platform::FrameLoop& loop,
                                                    ::Engine::Framework::Framework& framework,
                                                    std::string& error, int& exitCode);

    AutomationSession(::Engine::Platform::FrameLoop& loop, ::Engine::Framework::Framework& framework);
    EngineTarget& Target() { return *m_target; }
    ScriptDriver* Driver() { return m_driver.get(); }
    int ExitCode() const { return m_driver ? m_driver->ExitCode() : 0; }

    // The centre of an object's live 2D collider on the logical canvas, through the main camera.
    static std::optional<EngineTarget::PointerSpot> ColliderSpot(const ::Engine::Scene::GameObject& object,
                                                                 ::Engine::Platform::FrameLoop& loop);

  private:
    void Attach();

    ::Engine::Platform::FrameLoop& m_loop;
    std::unique_ptr<EngineTarget> m_target;
    std::unique_ptr<ScriptDriver> m_driver;
};

} // namespace Engine::Automation
