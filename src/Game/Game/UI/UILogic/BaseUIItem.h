// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list row with a name, a short description and a detail button. The button is wired when the
// row first becomes active, through the virtual OpenDetail, so a row kind's own detail is the one
// that runs. Template properties: "NameText", "DesText", "DetailButton" (paths below the row).
#include <string>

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

    // Smallest font size a description is shrunk to so that it keeps to its place.
    static constexpr int MinDescriptionFontSize = 16;

  protected:
    void Start() override;
    // Shows the description at the layout's font size, or smaller where the text would run out
    // of its place (a very large count): it never runs under the row's buttons.
    void SetDescription(const std::string& text);

  private:
    int m_desFontSize = 0; // the layout's size, taken at the first description
};

} // namespace Game::UI
