// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/DialogUIForm.h"

#include <algorithm>

#include "Engine/UI/RectTransform.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Extension/SoundUtility.h"

namespace Game::UI {

void DialogUIForm::OnInit(const UserData& userData) {
    BaseUILogic::OnInit(userData);
    TitleText = FindField<Engine::UI::Label>("TitleText");
    window = FindField<Engine::UI::RectTransform>("Window");
    if (window) windowOrigin = window->anchoredPosition;
    ConfirmText = FindField<Engine::UI::Label>("ConfirmText");
    OtherText = FindField<Engine::UI::Label>("OtherText");
    CancelText = FindField<Engine::UI::Label>("CancelText");
    ContentText = FindField<Engine::UI::Label>("ContentText");
    ConfirmButton = FindField<Engine::UI::Button>("ConfirmButton");
    OtherButton = FindField<Engine::UI::Button>("OtherButton");
    CancelButton = FindField<Engine::UI::Button>("CancelButton");
    contentView = FindField<Engine::UI::RectTransform>("ContentView");
    if (window) plainWindowSize = window->sizeDelta;
    if (contentView) {
        plainContentPosition = contentView->anchoredPosition;
        plainContentSize = contentView->sizeDelta;
    }
}

void DialogUIForm::ShowExtra() {
    if (extra) {
        extra->SetActive(false);
        Engine::Scene::GameObject::Destroy(extra);
        extra = nullptr;
    }
    if (!window || !contentView) return;
    if (!info.Extra) {
        window->sizeDelta = plainWindowSize;
        contentView->anchoredPosition = plainContentPosition;
        contentView->sizeDelta = plainContentSize;
        return;
    }
    // The text keeps a narrow column on the left, the extra part takes the rest of a wider window
    // that still leaves room for the steps of stacked dialogs.
    const float width = DialogInfo::ExtraWidth + 340.0f, textWidth = 240.0f;
    window->sizeDelta = {width, DialogInfo::ExtraHeight + 220.0f};
    contentView->anchoredPosition = {-width / 2 + 30 + textWidth / 2, plainContentPosition.y};
    contentView->sizeDelta = {textWidth, DialogInfo::ExtraHeight};
    extra = &window->Object()->CreateChild("Extra");
    auto& rect = extra->AddComponent<Engine::UI::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
    rect.pivot = {0.0f, 0.0f};
    rect.anchoredPosition = {-width / 2 + 50 + textWidth, plainContentPosition.y - 4};
    rect.sizeDelta = {DialogInfo::ExtraWidth, DialogInfo::ExtraHeight};
    info.Extra(*extra);
}

void DialogUIForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    BaseUILogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // Four steps at most: a long pile would walk off the screen.
    stackStep = StackStep * static_cast<float>((depthInUIGroup > 0 ? depthInUIGroup - 1 : 0) % 4);
    PlaceWindow();
}

// The step is cut where it would take the window past the screen's right or bottom edge, and a
// window taller than the room below its place rises, though never onto the head bar: every
// button of a stacked dialog stays on the screen.
void DialogUIForm::PlaceWindow() {
    if (!window) return;
    window->anchoredPosition = {windowOrigin.x + stackStep, windowOrigin.y + stackStep};
    const Engine::Scene::Rect placed = window->ScreenRect();
    const Engine::Scene::Rect screen = Engine::UI::RectTransform::ParentRect(*window->Object());
    const float right = std::max(0.0f, placed.XMax() - screen.XMax());
    const float down = std::max(0.0f, placed.YMax() - screen.YMax());
    const float dx = std::min(right, std::max(0.0f, placed.x - screen.x));
    const float dy = std::min(down, std::max(0.0f, placed.y - (screen.y + HeadBarBottom)));
    window->anchoredPosition.x -= dx;
    window->anchoredPosition.y -= dy;
}

void DialogUIForm::OnOpen(const UserData& userData) {
    BaseUILogic::OnOpen(userData);
    for (Engine::UI::Button* button : {ConfirmButton, OtherButton, CancelButton}) {
        if (!button) continue;
        button->Object()->SetActive(false);
        button->onClick.RemoveAllListeners();
    }
    // Every caller hands a DialogInfo; anything else shows an empty dialog without buttons.
    const auto* given = std::any_cast<DialogInfo>(&userData);
    if (!given) Engine::Log::Error("DialogUIForm opened without a DialogInfo");
    info = given ? *given : DialogInfo{};
    if (ContentText) {
        ContentText->SetText(info.ContentText);
        // The form is kept between openings: a new text is read from its first line, not from
        // wherever the last one was scrolled to.
        if (auto* scroll = ContentText->Object()->GetComponentInParent<Engine::UI::ScrollRect>())
            scroll->SetVerticalNormalizedPosition(1.0f);
    }
    if (TitleText) TitleText->SetText(info.Title);
    ShowExtra();
    PlaceWindow();
    // A confirmation's 确认 sounds as one; a notice's only button is a plain press.
    if (ConfirmButton)
        ConfirmButton->pressCue =
            info.Mode == 2 || info.Mode == 3 ? static_cast<int>(Extension::UISoundId::Confirm) : 0;
    switch (info.Mode) {
    case 3:
        ShowButton(ConfirmButton, ConfirmText, info.ConfirmText, &DialogInfo::ConfirmAction);
        ShowButton(OtherButton, OtherText, info.OtherText, &DialogInfo::OtherAction);
        ShowButton(CancelButton, CancelText, info.CancelText, &DialogInfo::CancelAction);
        break;
    case 2:
        ShowButton(ConfirmButton, ConfirmText, info.ConfirmText, &DialogInfo::ConfirmAction);
        ShowButton(CancelButton, CancelText, info.CancelText, &DialogInfo::CancelAction);
        break;
    case 1:
        ShowButton(ConfirmButton, ConfirmText, info.ConfirmText, &DialogInfo::ConfirmAction);
        break;
    default:
        break;
    }
}

Engine::UI::Selectable* DialogUIForm::PreferredControl() const {
    return ConfirmButton && ConfirmButton->Object()->ActiveSelf() ? ConfirmButton : nullptr;
}

void DialogUIForm::ShowButton(Engine::UI::Button* button, Engine::UI::Label* label, const std::string& text,
                              const DialogInfo::Action DialogInfo::*action) {
    if (!button) return;
    button->Object()->SetActive(true);
    if (label) label->SetText(text);
    button->onClick.AddListener([this, action] { Press(action); });
}

void DialogUIForm::Back() {
    if (CancelButton && CancelButton->Object()->ActiveSelf())
        Press(&DialogInfo::CancelAction);
    else
        Close();
}

// The fade makes the buttons ignore presses, so one opening runs an action at most once.
void DialogUIForm::Press(const DialogInfo::Action DialogInfo::*action) {
    if (Fading() || !Available()) return;
    const DialogInfo::Action run = info.*action;
    if (run) run();
    Close();
}

} // namespace Game::UI
