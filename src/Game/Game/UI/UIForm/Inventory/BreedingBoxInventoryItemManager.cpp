// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Inventory/BreedingBoxInventoryItemManager.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "Common/Utils/Runtime/Saturating.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/BreedingBox/ListingBreedingBoxEventArgs.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"

namespace Game::UI {
namespace {

// Builds the box list from the warehouse's type and count map, and lowers or removes a row when
// boxes are listed. ShowList gives FollowModel callbacks that read the warehouse anew on each
// call, and hands over the row vector that the event handler also edits. The handler is subscribed
// only while the component is enabled. After each edit the base class is told which index changed
// or went, so the vector has to be updated first. This lookup gives null until the inventory
// manager has its data.
GameFunction::Inventory::InventoryManager* Warehouse() {
    auto* functions = Base::GameEntry::Function;
    auto* inventory =
        functions ? functions->GetFunction<GameFunction::Inventory::InventoryManager>() : nullptr;
    return inventory && inventory->Data ? inventory : nullptr;
}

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
    // The clone has subscribed nothing yet; a copied true would stop its OnEnable from doing so.
    m_subscribed = false;
}

Engine::Scene::Routine BreedingBoxInventoryItemManager::ShowList(UserData userData) {
    co_await UIItemManager::ShowList(userData);
    Model<BoxCount> model;
    model.revision = ColonyLookup::WarehouseRevision;
    model.size = []() -> std::size_t {
        const auto* warehouse = Warehouse();
        return warehouse ? warehouse->BreedingBoxMap().Count() : 0;
    };
    // A few box types: found by walking them.
    model.at = [](std::size_t i) {
        // The index counts down as the map is walked: for 2 it is compared as 2, 1, 0, and the
        // third entry is returned.
        for (const auto& [typeId, count] : Warehouse()->BreedingBoxMap())
            if (i-- == 0) return BoxCount{typeId, count};
        return BoxCount{};
    };
    model.match = [](const BoxCount& shown, const BoxCount& box) {
        // The type alone identifies a row. Shown type 3 with 20 boxes against type 3 with 10 is
        // Stale, the same row with an old count; against type 4 it is Other.
        if (shown.typeId != box.typeId) return RowMatch::Other;
        return shown.count == box.count ? RowMatch::Same : RowMatch::Stale;
    };
    model.show = [](BreedingBoxInventoryItem& row, const BoxCount& box) {
        row.SetInfo(box.typeId, box.count);
    };
    co_await FollowModel(std::move(model), &m_rows, RowInterval);
}

void BreedingBoxInventoryItemManager::OnListingAnt(Engine::Event::Sender,
                                                   Game::Event::ListingBreedingBoxEventArgs& e) {
    // Despite the method's name, the event is about boxes: it brings a type and the number to take
    // off.
    RemoveOrderItem(e.TypeId, e.Number);
}

void BreedingBoxInventoryItemManager::RemoveOrderItem(std::int32_t typeId, std::int32_t number) {
    auto found =
        std::find_if(m_rows.begin(), m_rows.end(), [&](const BoxCount& box) { return box.typeId == typeId; });
    if (found == m_rows.end()) return;
    const auto index = static_cast<std::size_t>(found - m_rows.begin());
    // Taking 10 from 25 leaves 15 and the row stays; taking 10 from 8 gives -2 and the row goes.
    // The saturating subtraction stops at the integer limit instead of overflowing.
    found->count = Common::Utils::SaturatingSub(found->count, number);
    if (found->count > 0) {
        RowChanged(index);
        return;
    }
    m_rows.erase(found);
    // Uses the index saved before the erase, since the iterator is no longer valid here.
    RowErased(index);
}

} // namespace Game::UI
