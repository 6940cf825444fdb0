// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UILogic/UIExtension.h"

#include <algorithm>
#include <utility>

#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Game/UI/UIForm/DialogInfo.h"
#include "Game/UI/UIForm/DialogUIForm.h"

namespace Game::Extension {

using Engine::Framework::Language::Tr;

// Derives form base names from class names, opens the standard dialogs and supplies small helpers
// for animating and labelling controls. The dialog openers build on each other: the confirm and
// "not open yet" variants fill a DialogInfo and pass it to OpenDialogUIForm, which opens it in the
// "Dialog" group. Both fades share the coroutine Glide and differ only in how they read and write
// the value.
std::string_view UIExtension::BaseNameOf(std::string_view className) {
    // The first "Form" decides, so a name beginning with it gives an empty result. The returned
    // view points into the caller's characters.
    const auto cut = className.find("Form");
    return cut == std::string_view::npos ? className : className.substr(0, cut);
}

std::optional<int> UIExtension::OpenDialogUIForm(UIComponent& uiComponent, UI::DialogInfo info) {
    return OpenUIForm<UI::DialogUIForm>(uiComponent, std::move(info), "Dialog");
}

std::optional<int> UIExtension::OpenConfirmDialogUIForm(UIComponent& uiComponent, std::string title,
                                                        std::string content,
                                                        UI::DialogInfo::Action onConfirm) {
    UI::DialogInfo info;
    info.Mode = 2;
    info.Title = std::move(title);
    info.ContentText = std::move(content);
    // Only the button texts are translated here; title and content are shown as passed, so callers
    // translate them beforehand.
    info.CancelText = Tr("取消");
    info.ConfirmText = Tr("确认");
    info.ConfirmAction = std::move(onConfirm);
    return OpenDialogUIForm(uiComponent, std::move(info));
}

void UIExtension::OpenOffFunctionUI(UIComponent& component) {
    UI::DialogInfo info;
    info.Mode = 1;
    info.Title = Tr("升级");
    info.ContentText = Tr("该功能暂未开放");
    info.ConfirmText = Tr("确认");
    // The dialog's id is dropped, so the caller cannot tell whether it opened.
    OpenDialogUIForm(component, info);
}

namespace {

// The target follows the game time that has passed since the routine started; a routine that
// is stopped halfway leaves it where it was. `Target` is a component (it knows its world).
template <class Target, class Get, class Set>
Engine::Scene::Routine Glide(Target& target, float to, float duration, Get get, Set set) {
    // Read once, so each step is computed from the same start and rounding does not build up.
    const float start = get(target);
    float elapsed = 0.0f;
    // A duration of zero or less skips the loop and sets the final value at once.
    while (elapsed < duration) {
        Engine::Scene::World* world = target.GetWorld();
        // Time is added before the value is set, so the first step already moves: from 0 to 1 over
        // 0.5 s with a 0.1 s frame, it sets 0.2.
        elapsed += world ? world->DeltaTime() : 0.0f;
        set(target, start + (to - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await Engine::Scene::EndOfFrame{};
    }
    set(target, to);
}

} // namespace

// The routine keeps a reference to the group across frames, so the group must outlive it; the same
// holds for the slider in SmoothValue.
Engine::Scene::Routine UIExtension::FadeToAlpha(Engine::UI::CanvasGroup& canvasGroup, float alpha,
                                                float duration) {
    return Glide(
        canvasGroup, alpha, duration, [](const Engine::UI::CanvasGroup& g) { return g.alpha; },
        [](Engine::UI::CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Engine::Scene::Routine UIExtension::SmoothValue(Engine::UI::Slider& slider, float value, float duration) {
    return Glide(
        slider, value, duration, [](const Engine::UI::Slider& s) { return s.Value(); },
        [](Engine::UI::Slider& s, float v) { s.SetValue(v); });
}

void UIExtension::SetButtonLabel(Engine::UI::Button* button, std::string_view text) {
    // Each lookup passes null on, so a null button is accepted too.
    auto* node = button ? button->Object()->FindChild("Text") : nullptr;
    if (auto* label = node ? node->GetComponent<Engine::UI::Label>() : nullptr) label->SetText(text);
}

} // namespace Game::Extension
