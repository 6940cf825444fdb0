// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Shop/MyOrderUI.h"

#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LoadContext.h"
#include "Game/GameFunction/Shop/BaseShop.h"
#include "Game/UI/UIForm/Shop/MyAntOrderItemManager.h"
#include "Game/UI/UIForm/Shop/MyBreedingBoxOrderItemManager.h"

namespace Game::UI {

// Puts one of the player's two order lists on view and fills it from the market. The flag turns
// one manager's object on and the other's off before any rows are requested, so the list being
// filled is the active one. Only that list is filled; the hidden one waits for a later call with
// the opposite flag.
void MyOrderUI::ShowOrders(bool ants) {
    if (myAntManager) myAntManager->Object()->SetActive(ants);
    if (myBreedingBoxManager) myBreedingBoxManager->Object()->SetActive(!ants);
    // Without a shop an empty array is passed, so the list still goes through its normal reset
    // instead of keeping rows from an earlier view.
    if (ants && myAntManager)
        myAntManager->SetInfoAndShow(shop ? shop->GetAllMyAntOrders() : MyAntOrderItemManager::Orders{});
    else if (!ants && myBreedingBoxManager)
        myBreedingBoxManager->SetInfoAndShow(shop ? shop->GetAllMyBreedingBoxOrders()
                                                  : MyBreedingBoxOrderItemManager::Orders{});
}

void MyOrderUI::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    ctx.ReadComponent(properties, "myAntManager", myAntManager);
    ctx.ReadComponent(properties, "myBreedingBoxManager", myBreedingBoxManager);
}

void MyOrderUI::OnCloned(const Engine::Scene::CloneMap& map) {
    OrderPanel::OnCloned(map);
    myAntManager = map.Map(myAntManager);
    myBreedingBoxManager = map.Map(myBreedingBoxManager);
}

} // namespace Game::UI
