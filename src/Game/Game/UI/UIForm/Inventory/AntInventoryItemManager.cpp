// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Inventory/AntInventoryItemManager.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/ListingAntEventArgs.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"

namespace Game::UI {
namespace {

GameFunction::Inventory::InventoryManager* Warehouse() {
    auto* functions = Base::GameEntry::Function;
    auto* inventory =
        functions ? functions->GetFunction<GameFunction::Inventory::InventoryManager>() : nullptr;
    return inventory && inventory->Data ? inventory : nullptr;
}

std::optional<std::uint64_t> WarehouseRevision() {
    const auto* warehouse = Warehouse();
    if (!warehouse) return std::nullopt;
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(warehouse->Data.get())) ^
           (warehouse->Revision() * 0x9E3779B97F4A7C15ull);
}

} // namespace

void AntInventoryItemManager::OnEnable() {
    UIItemManager::OnEnable();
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
    m_subscribed = false;
}

// Species in the warehouse's order, colonies of a species in list order; a colony is known by its
// whole record, as the warehouse knows it.
Engine::Scene::Routine AntInventoryItemManager::ShowList(UserData userData) {
    co_await UIItemManager::ShowList(userData);
    Model<GameFunction::Ant::AntInfo> model;
    model.revision = WarehouseRevision;
    model.held = [] {
        std::vector<GameFunction::Ant::AntInfo> held;
        if (const auto* warehouse = Warehouse())
            for (const auto& [species, colonies] : warehouse->AntMap()) {
                (void)species;
                held.insert(held.end(), colonies.begin(), colonies.end());
            }
        return held;
    };
    model.match = [](const AntInventoryItem& row, const GameFunction::Ant::AntInfo& colony) {
        return row.Info() == colony ? RowMatch::Same : RowMatch::Other;
    };
    model.show = [](AntInventoryItem& row, const GameFunction::Ant::AntInfo& colony) { row.SetInfo(colony); };
    co_await FollowModel(std::move(model), RowInterval);
}

void AntInventoryItemManager::OnListingAnt(Engine::Event::Sender, Game::Event::ListingAntEventArgs& e) {
    if (e.Info) RemoveOrderItem(*e.Info);
}

void AntInventoryItemManager::OnPlaceAnt(Engine::Event::Sender, Game::Event::PlaceAntEventArgs& e) {
    if (e.Info) RemoveOrderItem(*e.Info);
}

void AntInventoryItemManager::RemoveOrderItem(const GameFunction::Ant::AntInfo& colony) {
    if (!itemRoot) return;
    for (const auto& child : itemRoot->Children()) {
        if (!child->ActiveSelf()) continue;
        AntInventoryItem* row = child->GetComponent<AntInventoryItem>();
        if (row && row != itemTemp && row->Info() == colony) {
            child->SetActive(false);
            return;
        }
    }
}

} // namespace Game::UI
