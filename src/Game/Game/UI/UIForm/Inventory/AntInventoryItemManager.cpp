// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Inventory/AntInventoryItemManager.h"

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

// The rows come from a copy of the colonies as the tab was shown; a change of the warehouse
// meanwhile ends the fill.
Engine::Scene::Routine AntInventoryItemManager::ShowList(UserData userData) {
    co_await UIItemManager::ShowList(userData);
    auto* warehouse = Warehouse();
    if (!warehouse) co_return;
    const auto listed = warehouse->AntMap();
    for (const auto& [species, colonies] : listed) {
        (void)species;
        for (const GameFunction::Ant::AntInfo& colony : colonies) {
            warehouse = Warehouse();
            if (!warehouse || !(warehouse->AntMap() == listed)) co_return;
            if (AntInventoryItem* row = GetNewItem()) row->SetInfo(colony);
            co_await Engine::Scene::WaitSeconds{RowInterval};
        }
    }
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
