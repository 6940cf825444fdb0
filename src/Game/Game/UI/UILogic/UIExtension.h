// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening and closing the game's forms by logic class. A form class names itself with a static
// `TypeName` (the class name as written, "DialogUIForm"); its layout address comes from the part
// of that name before "Form". The fades are routines that the caller runs.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Scene/Routine.h"
#include "Game/Extension/AssetUtility.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Slider;
} // namespace Engine::UI

namespace Game::UI {
class DialogInfo;
}

namespace Game::Extension {

class UIExtension {
  public:
    using UIComponent = Engine::Framework::UI::UIComponent;
    using UserData = Engine::Framework::UserData;

    // "DialogUIForm" -> "DialogUI"; a name without "Form" stays whole.
    static std::string_view BaseNameOf(std::string_view className);

    template <class T> static std::string GetUIFormName() {
        return AssetUtility::GetUIFormAsset(BaseNameOf(T::TypeName));
    }

    template <class T>
    static std::optional<int> OpenUIForm(UIComponent& component, UserData userData,
                                         const std::string& uiGroup) {
        int id = component.OpenUIForm<T>(GetUIFormName<T>(), uiGroup, std::move(userData), 0, false);
        if (id == UIComponent::InvalidSerialId) return std::nullopt;
        return id;
    }

    // At once, without fade: every loaded form of T's address. Forms still loading stay.
    template <class T> static void CloseUIForm(UIComponent& uiComponent) {
        for (auto* form : uiComponent.GetUIForms(GetUIFormName<T>()))
            uiComponent.CloseUIForm(form);
    }

    // By value: a notice's content can be every colony's line, which is then moved, not copied.
    static std::optional<int> OpenDialogUIForm(UIComponent& uiComponent, UI::DialogInfo info);
    // The player's confirmation of an action: "确认" runs onConfirm, "取消" closes.
    static std::optional<int> OpenConfirmDialogUIForm(UIComponent& uiComponent, std::string title,
                                                      std::string content, std::function<void()> onConfirm);
    static void OpenOffFunctionUI(UIComponent& component);

    static Engine::Scene::Routine FadeToAlpha(Engine::UI::CanvasGroup& canvasGroup, float alpha,
                                              float duration);
    // The same glide on a slider's value; its listeners hear every step.
    static Engine::Scene::Routine SmoothValue(Engine::UI::Slider& slider, float value, float duration);
    // Says `text` on a button laid out with a "Text" label; a button without one stays as it is.
    static void SetButtonLabel(Engine::UI::Button* button, std::string_view text);
};

} // namespace Game::Extension
