// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list row with a name, a short description and a detail button. The button is wired when the
// row first becomes active, through the virtual OpenDetail, so a row kind's own detail is the one
// that runs. Template properties: "NameText", "DesText", "DetailButton" (paths below the row).
#include "Game/UI/UILogic/UIItem.h"

namespace Engine::UI {
class Label;
class Button;
} // namespace Engine::UI

namespace Game::UI {

class BaseUIItem : public UIItem {
  public:
    virtual void OpenDetail();

    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;
    void OnCloned(const Engine::Scene::CloneMap& map) override;

    Engine::UI::Label* NameText = nullptr;
    Engine::UI::Label* DesText = nullptr;
    Engine::UI::Button* DetailButton = nullptr;

  protected:
    void Start() override;
};

} // namespace Game::UI
