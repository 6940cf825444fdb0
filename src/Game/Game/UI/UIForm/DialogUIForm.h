// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one pop-up of the game: a title, a body and up to three buttons. Each opening resets the
// buttons, so a reused form object never keeps a listener of an earlier opening. A button runs its
// action, if any, then fades the dialog out; during the fade no button takes a press.
#include "Engine/Scene/Vector.h"
#include "Game/UI/UIForm/DialogInfo.h"
#include "Game/UI/UILogic/BaseUILogic.h"

namespace Engine::UI {
class Label;
class Button;
class RectTransform;
} // namespace Engine::UI

namespace Game::UI {

class DialogUIForm : public BaseUILogic {
  public:
    static constexpr const char* TypeName = "DialogUIForm";

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    // Dialogs stacked in one group step down and to the right, so one waiting underneath shows.
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
    // The back key presses the cancel button where the dialog shows one (its action runs, as on
    // a press); a dialog without one just closes, running nothing.
    void Back() override;
    // Enter confirms: the focus starts on the confirm button where the dialog shows one.
    Engine::UI::Selectable* PreferredControl() const override;
    static constexpr float StackStep = 24.0f;
    // Where the head bar ends: no window rises above it.
    static constexpr float HeadBarBottom = 88.0f;

    const DialogInfo& Info() const { return info; }

    Engine::UI::Label* TitleText = nullptr;
    Engine::UI::Label* ConfirmText = nullptr;
    Engine::UI::Label* OtherText = nullptr;
    Engine::UI::Label* CancelText = nullptr;
    Engine::UI::Label* ContentText = nullptr;
    Engine::UI::Button* ConfirmButton = nullptr;
    Engine::UI::Button* OtherButton = nullptr;
    Engine::UI::Button* CancelButton = nullptr;

  private:
    // Widens the window for the caller's extra part and builds it, or puts the plain layout back.
    void ShowExtra();
    // Puts the window at its place plus its step in the pile, wholly on the screen.
    void PlaceWindow();
    void ShowButton(Engine::UI::Button* button, Engine::UI::Label* label, const std::string& text,
                    const DialogInfo::Action DialogInfo::*action);
    void Press(const DialogInfo::Action DialogInfo::*action);

    DialogInfo info;
    Engine::UI::RectTransform* window = nullptr;
    Engine::Scene::Vector2 windowOrigin; // the layout's place of the window; stacked ones step from it
    float stackStep = 0.0f;
    Engine::UI::RectTransform* contentView = nullptr;
    // The layout's own sizes, put back for a plain opening.
    Engine::Scene::Vector2 plainWindowSize, plainContentPosition, plainContentSize;
    Engine::Scene::GameObject* extra = nullptr;
};

} // namespace Game::UI
