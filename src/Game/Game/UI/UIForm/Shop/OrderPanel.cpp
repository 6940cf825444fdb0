// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Shop/OrderPanel.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Toggle.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Shop/ShopManager.h"

namespace Game::UI {

// Connects a market panel to its data and to the kind toggle. AntToggle must be set before Init,
// and its old listeners cleared, because each Init adds another one.
void OrderPanel::Init() {
    auto* functions = Base::GameEntry::Function;
    auto* manager = functions ? functions->GetFunction<GameFunction::Shop::ShopManager>() : nullptr;
    shop = manager ? manager->shop() : nullptr;
    if (AntToggle) AntToggle->onValueChanged.AddListener([this](bool value) { OnToggleChanged(value); });
}

void OrderPanel::Refresh() {
    Refresh(AntToggle ? AntToggle->IsOn() : true);
}

void OrderPanel::Refresh(bool value) {
    // Both panels listen to the same toggle, so a change reaches the hidden one too; ShopUIForm
    // refreshes that one when it shows it.
    if (!Object() || !Object()->ActiveInHierarchy()) return;
    ShowOrders(value);
}

} // namespace Game::UI
