// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The market panel of the player's orders: a colony list and a breeding-box list, one shown at a time.
// Template properties: "myAntManager", "myBreedingBoxManager" (paths of the two list managers from the
// layout's root).
#include "Engine/Scene/Component.h"
#include "Game/UI/UIForm/Shop/OrderPanel.h"

namespace Game::UI {

class MyAntOrderItemManager;
class MyBreedingBoxOrderItemManager;

class MyOrderUI : public Engine::Scene::ComponentT<MyOrderUI, OrderPanel> {
  public:
    MyAntOrderItemManager* myAntManager = nullptr;
    MyBreedingBoxOrderItemManager* myBreedingBoxManager = nullptr;

    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;
    void OnCloned(const Engine::Scene::CloneMap& map) override;

  protected:
    void ShowOrders(bool ants) override;
};

} // namespace Game::UI
