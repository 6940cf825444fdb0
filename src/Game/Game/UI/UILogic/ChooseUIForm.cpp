// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UILogic/ChooseUIForm.h"

#include "Engine/Scene/World.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Game/UI/UILogic/ToggleHelper.h"

namespace Game::UI {

void ChooseUIForm::OnInit(const UserData& userData) {
    BaseUILogic::OnInit(userData);
    Helpers.clear();
    toggleGroup = FindField<Engine::UI::ToggleGroup>("toggleGroup");
    toggleItem = FindField<ToggleHelper>("toggleItem");
    if (!toggleItem && toggleGroup)
        toggleItem = toggleGroup->Object()->GetComponentInChildren<ToggleHelper>(true);
    if (toggleItem && toggleItem->toggle) toggleItem->toggle->SetGroup(toggleGroup);
    // The template stays hidden and serves only as the source of copies.
    if (toggleItem) toggleItem->Object()->SetActive(false);
}

void ChooseUIForm::HideAllToggle() {
    if (!toggleGroup) return;
    for (const auto& child : toggleGroup->Object()->Children()) {
        // Hidden children are already pooled; pushing one again would hand the same option out
        // twice.
        if (!child->ActiveSelf()) continue;
        if (auto* helper = child->GetComponent<ToggleHelper>(); helper && helper != toggleItem)
            PushItem(helper);
    }
}

ToggleHelper* ChooseUIForm::GetNewToggle() {
    if (Helpers.empty() && toggleItem && toggleGroup && GetWorld()) {
        Engine::Scene::GameObject& copy =
            GetWorld()->Instantiate(*toggleItem->Object(), toggleGroup->Object());
        // The copy enters the pool hidden like any other entry, and PopItem shows it right away.
        copy.SetActive(false);
        if (auto* helper = copy.GetComponent<ToggleHelper>()) {
            if (helper->toggle) helper->toggle->SetGroup(toggleGroup);
            Helpers.push_back(helper);
        }
    }
    return PopItem();
}

std::optional<int> ChooseUIForm::GetActiveToggleUserId() const {
    if (!toggleGroup) return std::nullopt;
    Engine::UI::Toggle* on = toggleGroup->FirstActiveToggle();
    // No choice is an empty optional, so a UserID of 0 stays a valid answer.
    if (!on) return std::nullopt;
    for (const auto& child : toggleGroup->Object()->Children())
        if (auto* helper = child->GetComponent<ToggleHelper>(); helper && helper->toggle == on)
            return helper->UserID;
    return std::nullopt;
}

ToggleHelper* ChooseUIForm::AddOption(const std::string& name, int userId, bool on) {
    ToggleHelper* option = GetNewToggle();
    if (!option) return nullptr;
    if (option->Name) option->Name->SetText(name);
    option->UserID = userId;
    // Set silently, so filling the list does not report a choice.
    if (option->toggle) option->toggle->SetIsOnWithoutNotify(on);
    return option;
}

void ChooseUIForm::ShowEmptyHint(bool empty) {
    if (Engine::Scene::GameObject* hint = FindNode("EmptyText")) hint->SetActive(empty);
}

// A pooled option goes off once it is hidden (out of its group, so nothing refuses it): shown
// again, an option left on from an earlier showing would switch the current choice off.
void ChooseUIForm::PushItem(ToggleHelper* toggle) {
    toggle->Object()->SetActive(false);
    if (toggle->toggle) toggle->toggle->SetIsOnWithoutNotify(false);
    Helpers.push_back(toggle);
}

ToggleHelper* ChooseUIForm::PopItem() {
    if (Helpers.empty()) return nullptr;
    ToggleHelper* toggle = Helpers.back();
    Helpers.pop_back();
    toggle->Object()->SetActive(true);
    // To the end of the group, as a list row does: the options show in the order they were
    // taken on every opening, not in the order the pool happens to give them back.
    toggle->Object()->SetAsLastSibling();
    return toggle;
}

} // namespace Game::UI
