// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Shop/OtherOrderUI.h"

#include "Engine/Scene/CloneMap.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LoadContext.h"
#include "Game/GameFunction/Shop/BaseShop.h"
#include "Game/UI/UIForm/Shop/OtherAntOrderItemManager.h"
#include "Game/UI/UIForm/Shop/OtherBreedingBoxOrderItemManager.h"

namespace Game::UI {

// Switches the view of other traders' orders between colonies and breeding boxes. Both managers'
// objects are set first, then the one now active receives a new array from the market. Either
// manager may be absent from the layout, in which case its half of the work is skipped.
void OtherOrderUI::ShowOrders(bool ants) {
    if (otherAnt) otherAnt->Object()->SetActive(ants);
    if (otherBreedingBoxManager) otherBreedingBoxManager->Object()->SetActive(!ants);
    if (ants && otherAnt)
        otherAnt->SetInfoAndShow(shop ? shop->GetAllOtherAntOrders() : OtherAntOrderItemManager::Orders{});
    else if (!ants && otherBreedingBoxManager)
        otherBreedingBoxManager->SetInfoAndShow(shop ? shop->GetAllOtherBreedingBoxOrders()
                                                     : OtherBreedingBoxOrderItemManager::Orders{});
}

void OtherOrderUI::Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) {
    ctx.ReadComponent(properties, "otherAnt", otherAnt);
    ctx.ReadComponent(properties, "otherBreedingBoxManager", otherBreedingBoxManager);
}

void OtherOrderUI::OnCloned(const Engine::Scene::CloneMap& map) {
    // The copied pointers still name the template's managers; mapping them makes a cloned panel
    // drive its own lists.
    OrderPanel::OnCloned(map);
    otherAnt = map.Map(otherAnt);
    otherBreedingBoxManager = map.Map(otherBreedingBoxManager);
}

} // namespace Game::UI
