// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Inventory/AntInventoryItemManager.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/ListingAntEventArgs.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"

namespace Game::UI {
namespace {

// Builds the colony list from the warehouse and takes out single rows when a colony is listed or
// placed. ShowList describes the warehouse to FollowModel through small callbacks that look it up
// afresh on each call, so no pointer to it is held while the routine is suspended. The same row
// vector is filled by that routine and edited by the event handlers, which run only while the
// component is enabled. This lookup gives null until the inventory manager has its data.
GameFunction::Inventory::InventoryManager* Warehouse() {
    auto* functions = Base::GameEntry::Function;
    auto* inventory =
        functions ? functions->GetFunction<GameFunction::Inventory::InventoryManager>() : nullptr;
    return inventory && inventory->Data ? inventory : nullptr;
}

} // namespace

void AntInventoryItemManager::OnEnable() {
    UIItemManager::OnEnable();
    // The flag keeps a repeated enable from subscribing the handlers twice.
    if (auto* events = Base::GameEntry::Event; events && !m_subscribed) {
        events->Subscribe(this, &AntInventoryItemManager::OnListingAnt);
        events->Subscribe(this, &AntInventoryItemManager::OnPlaceAnt);
        m_subscribed = true;
    }
}

void AntInventoryItemManager::OnDisable() {
    if (auto* events = Base::GameEntry::Event; events && m_subscribed) {
        events->Unsubscribe(this, &AntInventoryItemManager::OnListingAnt);
        events->Unsubscribe(this, &AntInventoryItemManager::OnPlaceAnt);
    }
    m_subscribed = false;
    UIItemManager::OnDisable();
}

void AntInventoryItemManager::OnCloned(const Engine::Scene::CloneMap& map) {
    UIItemManager::OnCloned(map);
    // Subscriptions belong to the object that made them. A copied true would make the clone's
    // OnEnable skip subscribing, and it would never hear of a listing or a placement.
    m_subscribed = false;
}

// Species in the warehouse's order, colonies of a species in list order; a colony is known by its
// whole record, as the warehouse knows it.
Engine::Scene::Routine AntInventoryItemManager::ShowList(UserData userData) {
    co_await UIItemManager::ShowList(userData);
    Model<GameFunction::Ant::AntInfo> model;
    model.revision = ColonyLookup::WarehouseRevision;
    // Counts colonies, not species; without a warehouse the list is simply empty.
    model.size = [] {
        std::size_t n = 0;
        if (const auto* warehouse = Warehouse())
            for (const auto& [species, colonies] : warehouse->AntMap()) {
                (void)species;
                n += colonies.size();
            }
        return n;
    };
    // The warehouse holds a handful of species: finding a colony by its place walks them.
    model.at = [](std::size_t i) {
        for (const auto& [species, colonies] : Warehouse()->AntMap()) {
            (void)species;
            // With species holding 2 and 3 colonies, place 3 is not in the first, becomes 3 - 2 =
            // 1, and gives the second colony of the second species.
            if (i < colonies.size()) return colonies[i];
            i -= colonies.size();
        }
        return GameFunction::Ant::AntInfo{};
    };
    // The whole record is compared, so a colony with any compared field changed counts as another
    // one and no row is ever reported as stale.
    model.match = [](const GameFunction::Ant::AntInfo& shown, const GameFunction::Ant::AntInfo& colony) {
        return shown == colony ? RowMatch::Same : RowMatch::Other;
    };
    model.show = [](AntInventoryItem& row, const GameFunction::Ant::AntInfo& colony) { row.SetInfo(colony); };
    // The rows are passed by address: RemoveOrderItem and Rows() work on the very vector that the
    // fill maintains.
    co_await FollowModel(std::move(model), &m_rows, RowInterval);
}

void AntInventoryItemManager::OnListingAnt(Engine::Event::Sender, Game::Event::ListingAntEventArgs& e) {
    // An event without a colony is ignored.
    if (e.Info) RemoveOrderItem(*e.Info);
}

void AntInventoryItemManager::OnPlaceAnt(Engine::Event::Sender, Game::Event::PlaceAntEventArgs& e) {
    if (e.Info) RemoveOrderItem(*e.Info);
}

void AntInventoryItemManager::RemoveOrderItem(const GameFunction::Ant::AntInfo& colony) {
    auto found = std::find(m_rows.begin(), m_rows.end(), colony);
    if (found == m_rows.end()) return;
    // The index is taken before the erase, which invalidates the iterator; RowErased is then told
    // the place the row had.
    const auto index = static_cast<std::size_t>(found - m_rows.begin());
    m_rows.erase(found);
    RowErased(index);
}

} // namespace Game::UI
