/*
 * Builds the layout address from a class name and asks the UI component to open it with a
 * PendingUIForm as its logic.
 */
#include "Game/UI/UIForm/PendingUIForm.h"

#include "Game/Extension/UIExtension.h"

namespace Game::UI {

std::optional<int> PendingUIForm::Open(Engine::Framework::UI::UIComponent& ui, std::string_view className,
                                       UserData userData, const std::string& group) {
    using Extension::UIExtension;
    const std::string address = Extension::AssetUtility::GetUIFormAsset(UIExtension::BaseNameOf(className));
    int id = ui.OpenUIForm(
        address, group, [] { return std::make_unique<PendingUIForm>(); }, 0, false, std::move(userData));
    // Turns the component's invalid id into an empty optional, so callers need not know that
    // value.
    if (id == Engine::Framework::UI::UIComponent::InvalidSerialId) return std::nullopt;
    return id;
}

} // namespace Game::UI
