// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box tab of the warehouse: one row per box type with its count, in the warehouse's order,
// 0.05 s of game time apart. While shown it counts a row down when boxes of its type are listed and
// hides it at 0 or below.
#include <cstdint>

#include "Engine/Event/EventService.h"
#include "Game/UI/UIForm/Inventory/BreedingBoxInventoryItem.h"
#include "Game/UI/UILogic/UIItemManager.h"

namespace Game::Event {
class ListingBreedingBoxEventArgs;
}

namespace Game::UI {

class BreedingBoxInventoryItemManager
    : public Engine::Scene::ComponentT<BreedingBoxInventoryItemManager,
                                       UIItemManager<BreedingBoxInventoryItem>> {
  public:
    static constexpr float RowInterval = 0.05f;

    Engine::Scene::Routine ShowList(UserData userData) override;
    void OnListingAnt(Engine::Event::Sender sender, Game::Event::ListingBreedingBoxEventArgs& e);
    void RemoveOrderItem(std::int32_t typeId, std::int32_t number);

    void OnCloned(const Engine::Scene::CloneMap& map) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool m_subscribed = false;
};

} // namespace Game::UI
