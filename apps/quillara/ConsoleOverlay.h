#pragma once
// The developer console overlay on screen: a canvas above every form that shows the console's
// lines (frame rate and the newest log lines) while the console window is active. It lives
// outside the scenes, so it survives the switch from the consent scene to the game.
#include <string>

namespace Engine::Scene {
class World;
class GameObject;
} // namespace Engine::Scene
namespace Engine::Framework {
class DebuggerComponent;
}
namespace Engine::UI {
class Label;
}

namespace Quillara {

class ConsoleOverlay {
  public:
    static constexpr int SortingOrder = 32000;

    ConsoleOverlay(Engine::Scene::World& world, const Engine::Framework::DebuggerComponent& debugger);
    // Shows or hides the overlay and refreshes its text; a still console renders no new text.
    void Refresh();

  private:
    const Engine::Framework::DebuggerComponent& m_debugger;
    Engine::Scene::GameObject* m_root = nullptr;
    Engine::UI::Label* m_text = nullptr;
    std::string m_shown;
};

} // namespace Quillara
