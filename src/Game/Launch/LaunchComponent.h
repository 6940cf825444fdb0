// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The consent screen of the launch scene. Until the player has agreed once (the preference
// "FirstOpen" exists), it shows the welcome text with its four red links; agreeing stores the
// preference and loads the game scene, refusing quits. A click on a link opens the document
// address of the link's id ("1" or "2"); only https addresses are opened, through the engine.
#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvents.h"

namespace Engine::UI {
class Canvas;
class Label;
class Button;
} // namespace Engine::UI
namespace Engine::UI::Text {
struct LinkInfo;
}

namespace Game::Launch {

class LaunchComponent : public Engine::Scene::ComponentT<LaunchComponent>,
                        public Engine::UI::IPointerClickHandler {
  public:
    static constexpr std::string_view key = "FirstOpen";
    static constexpr std::string_view gameName = "Quillara";
    static constexpr int GameSceneIndex = 1;
    static const std::string tempText;

    LaunchComponent();

    void Confirm();
    void Cancel();
    void LoadGameScene();
    void OpenLink(std::string_view linkId);
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

    // The welcome text with the game's name put in.
    static std::string WelcomeText();
    // Whether an address may be handed to the system's browser.
    static bool IsOpenableAddress(std::string_view address);

    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;
    void OnCloned(const Engine::Scene::CloneMap& map) override;

    Engine::UI::Canvas* Canvas = nullptr;
    Engine::UI::Label* Text = nullptr;
    std::string host1;
    std::string host2;

  protected:
    void Awake() override;
    void Start() override;

  private:
    Engine::UI::Button* m_confirm = nullptr;
    Engine::UI::Button* m_cancel = nullptr;
};

} // namespace Game::Launch
