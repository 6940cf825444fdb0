// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Shop/ShopUIForm.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Toggle.h"
#include "Game/Base/GameEntry.h"
#include "Game/UI/UIForm/BottomUIForm.h"
#include "Game/UI/UIForm/Shop/MyOrderUI.h"
#include "Game/UI/UIForm/Shop/OtherOrderUI.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {

using Extension::UIExtension;

// Runs the market screen by choosing which of two panels is active and having it rebuild. OnInit
// finds the controls by name, OnOpen resets both toggles and wires them again, and OnToggleChanged
// then swaps the panels. The second toggle is shared: each panel listens to it for the kind of
// order.
void ShopUIForm::OnInit(const UserData& userData) {
    BaseUILogic::OnInit(userData);
    OtherToggle = FindField<Engine::UI::Toggle>("OtherToggle");
    AntToggle = FindField<Engine::UI::Toggle>("AntToggle");
    otherOrderUI = FindField<OtherOrderUI>("OtherOrderUI");
    myOrderUI = FindField<MyOrderUI>("MyOrderUI");
}

void ShopUIForm::OnOpen(const UserData& userData) {
    BaseUILogic::OnOpen(userData);
    if (auto* ui = Base::GameEntry::UI) UIExtension::CloseUIForm<BottomUIForm>(*ui);
    for (OrderPanel* panel : {static_cast<OrderPanel*>(myOrderUI), static_cast<OrderPanel*>(otherOrderUI)})
        if (panel) panel->AntToggle = AntToggle;
    for (Engine::UI::Toggle* toggle : {OtherToggle, AntToggle}) {
        if (!toggle) continue;
        // Old listeners go before the toggles are reset, so the reset rebuilds nothing and
        // repeated openings do not stack the listeners that Init adds below.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->SetIsOn(true);
    }
    if (myOrderUI) myOrderUI->Init();
    if (otherOrderUI) otherOrderUI->Init();
    if (OtherToggle) OtherToggle->onValueChanged.AddListener([this](bool value) { OnToggleChanged(value); });
    // The listener was added after the toggle was set, so the first view has to be requested by
    // hand.
    OnToggleChanged(true);
}

void ShopUIForm::OnToggleChanged(bool value) {
    if (otherOrderUI) otherOrderUI->Object()->SetActive(value);
    if (myOrderUI) myOrderUI->Object()->SetActive(!value);
    OrderPanel* shown = value ? static_cast<OrderPanel*>(otherOrderUI) : static_cast<OrderPanel*>(myOrderUI);
    if (shown) shown->Refresh();
}

void ShopUIForm::OnClose(bool isShutdown, const UserData& userData) {
    BaseUILogic::OnClose(isShutdown, userData);
    // At shutdown the bottom bar is not opened again, since the interface is being taken down.
    if (isShutdown) return;
    if (auto* ui = Base::GameEntry::UI) UIExtension::OpenUIForm<BottomUIForm>(*ui, {}, "Default");
}

} // namespace Game::UI
