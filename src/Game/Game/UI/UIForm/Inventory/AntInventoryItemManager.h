// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colony tab of the warehouse: one row per warehouse colony, species by species in the
// warehouse's order, 0.05 s of game time apart. While shown it hides the row of a colony that is
// listed or placed. The fill reads the warehouse itself and follows it when its colonies change
// under it, ending with exactly the colonies held, in the warehouse's order.
#include <vector>

#include "Engine/Event/EventService.h"
#include "Game/UI/UIForm/Inventory/AntInventoryItem.h"
#include "Game/UI/UILogic/UIItemManager.h"

namespace Game::Event {
class ListingAntEventArgs;
class PlaceAntEventArgs;
} // namespace Game::Event

namespace Game::UI {

class AntInventoryItemManager
    : public Engine::Scene::ComponentT<AntInventoryItemManager, UIItemManager<AntInventoryItem>> {
  public:
    static constexpr float RowInterval = 0.05f;

    Engine::Scene::Routine ShowList(UserData userData) override;
    void OnListingAnt(Engine::Event::Sender sender, Game::Event::ListingAntEventArgs& e);
    void OnPlaceAnt(Engine::Event::Sender sender, Game::Event::PlaceAntEventArgs& e);
    // Takes away the first row of that colony. Rows are matched by the whole
    // record, as the warehouse finds the colony it gives up: colonies not numbered yet all carry
    // serial number 0.
    void RemoveOrderItem(const GameFunction::Ant::AntInfo& colony);
    // The colonies the list shows, in order (rows in view or not).
    const std::vector<GameFunction::Ant::AntInfo>& Rows() const { return m_rows; }

    void OnCloned(const Engine::Scene::CloneMap& map) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool m_subscribed = false;
    std::vector<GameFunction::Ant::AntInfo> m_rows;
};

} // namespace Game::UI
