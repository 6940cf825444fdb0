// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box tab of the warehouse: one row per box type with its count, in the warehouse's order,
// 0.05 s of game time apart. While shown it counts a row down when boxes of its type are listed and
// hides it at 0 or below.
#include <cstdint>
#include <vector>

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
    struct BoxCount {
        std::int32_t typeId = 0;
        std::int32_t count = 0;
    };

    Engine::Scene::Routine ShowList(UserData userData) override;
    void OnListingAnt(Engine::Event::Sender sender, Game::Event::ListingBreedingBoxEventArgs& e);
    // Counts the row of that box type down by `number`; it goes at zero or below.
    void RemoveOrderItem(std::int32_t typeId, std::int32_t number);
    // The box types the list shows, with their counts, in order (rows in view or not).
    const std::vector<BoxCount>& Rows() const { return m_rows; }

    void OnCloned(const Engine::Scene::CloneMap& map) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool m_subscribed = false;
    std::vector<BoxCount> m_rows;
};

} // namespace Game::UI
