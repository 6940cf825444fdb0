// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Inventory/BreedingBoxInventoryItemManager.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "Common/Utils/Runtime/Saturating.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/BreedingBox/ListingBreedingBoxEventArgs.h"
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

struct BoxCount {
    std::int32_t typeId;
    std::int32_t count;
};

} // namespace

void BreedingBoxInventoryItemManager::OnEnable() {
    UIItemManager::OnEnable();
    if (auto* events = Base::GameEntry::Event; events && !m_subscribed) {
        events->Subscribe(this, &BreedingBoxInventoryItemManager::OnListingAnt);
        m_subscribed = true;
    }
}

void BreedingBoxInventoryItemManager::OnDisable() {
    if (auto* events = Base::GameEntry::Event; events && m_subscribed)
        events->Unsubscribe(this, &BreedingBoxInventoryItemManager::OnListingAnt);
    m_subscribed = false;
    UIItemManager::OnDisable();
}

void BreedingBoxInventoryItemManager::OnCloned(const Engine::Scene::CloneMap& map) {
    UIItemManager::OnCloned(map);
    m_subscribed = false;
}

Engine::Scene::Routine BreedingBoxInventoryItemManager::ShowList(UserData userData) {
    co_await UIItemManager::ShowList(userData);
    Model<BoxCount> model;
    model.revision = WarehouseRevision;
    model.held = [] {
        std::vector<BoxCount> held;
        if (const auto* warehouse = Warehouse())
            for (const auto& [typeId, count] : warehouse->BreedingBoxMap())
                held.push_back({typeId, count});
        return held;
    };
    model.match = [](const BreedingBoxInventoryItem& row, const BoxCount& box) {
        if (row.id != box.typeId) return RowMatch::Other;
        return row.Number == box.count ? RowMatch::Same : RowMatch::Stale;
    };
    model.show = [](BreedingBoxInventoryItem& row, const BoxCount& box) {
        row.SetInfo(box.typeId, box.count);
    };
    co_await FollowModel(std::move(model), RowInterval);
}

void BreedingBoxInventoryItemManager::OnListingAnt(Engine::Event::Sender,
                                                   Game::Event::ListingBreedingBoxEventArgs& e) {
    RemoveOrderItem(e.TypeId, e.Number);
}

void BreedingBoxInventoryItemManager::RemoveOrderItem(std::int32_t typeId, std::int32_t number) {
    if (!itemRoot) return;
    for (const auto& child : itemRoot->Children()) {
        if (!child->ActiveSelf()) continue;
        BreedingBoxInventoryItem* row = child->GetComponent<BreedingBoxInventoryItem>();
        if (!row || row == itemTemp || row->id != typeId) continue;
        const std::int32_t left = Common::Utils::SaturatingSub(row->Number, number);
        if (left <= 0)
            child->SetActive(false);
        else
            row->SetInfo(typeId, left);
        return;
    }
}

} // namespace Game::UI
