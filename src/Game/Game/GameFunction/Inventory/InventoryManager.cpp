// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Inventory/InventoryManager.h"

#include <algorithm>

#include "Common/Utils/Runtime/Saturating.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TextKey.h"
#include "Engine/Event/EventService.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/AntAddToInventoryEventArgs.h"
#include "Game/Event/Ant/AntRemoveFromInventoryEventArgs.h"
#include "Game/Event/Ant/ListingAntEventArgs.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/Event/BreedingBox/BreedingBoxAddToInventoryEventArgs.h"
#include "Game/Event/BreedingBox/BreedingBoxRemoveFromInventoryEventArgs.h"
#include "Game/Event/BreedingBox/ListingBreedingBoxEventArgs.h"
#include "Game/Event/Inventory/InventoryItemAddEventArgs.h"
#include "Game/Event/Inventory/InventoryItemRemoveEventArgs.h"
#include "Game/Event/Shop/UpAntOrderEventArgs.h"
#include "Game/Event/Shop/UpBreedingBoxOrderEventArgs.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Refusal.h"
#include "Game/GameFunction/Shop/Order/AntOrder.h"
#include "Game/GameFunction/Shop/Order/BreedingBoxOrder.h"

namespace Game::GameFunction::Inventory {

using Base::GameEntry;
using Common::Utils::SaturatingAdd;
using Common::Utils::SaturatingSub;

// A box listing is one lot: the warehouse screen offers ten at a time.
namespace {
// Keeps the player's stock of colonies, breeding boxes and counted items, and moves goods between
// it, the market and the cabinets. Changes arrive as events, and each handler unpacks its event
// and passes the values to a plain method that edits the saved record. Goods bound for the market
// leave the maps first and are then sent on as an order in a new event. A placement works the
// other way round: the answer is kept here for the cabinets to ask for. Handlers are registered in
// Init and dropped in Clear or the destructor, and a revision counter tells views when colonies or
// boxes may have changed.
constexpr std::int32_t MaxBoxesPerListing = 10;
} // namespace

InventoryManager::~InventoryManager() {
    Unsubscribe();
}

void InventoryManager::Init() {
    ++m_revision;
    // Handlers are registered before the base Init runs, so events fired while the record is being
    // set up already have a receiver.
    Subscribe();
    GameFunction::Init();
}

void InventoryManager::Clear() {
    ++m_revision;
    GameFunction::Clear();
    Unsubscribe();
    // The placement is remembered by address only. A later event could be created at the same
    // address, so the old answer must not outlive the game it belongs to.
    m_placement = nullptr;
    m_placementGiven = false;
}

void InventoryManager::Subscribe() {
    // A second Init without a Clear would otherwise register each handler twice, and one event
    // would then add its goods twice.
    if (m_subscribed) return;
    auto* events = GameEntry::Event;
    events->Subscribe(this, &InventoryManager::OnAddItem);
    events->Subscribe(this, &InventoryManager::OnRemoveItem);
    events->Subscribe(this, &InventoryManager::OnStorageBreedingBox);
    events->Subscribe(this, &InventoryManager::OnUseBreedingBox);
    events->Subscribe(this, &InventoryManager::OnListingBreedingBox);
    events->Subscribe(this, &InventoryManager::OnAddAnt);
    events->Subscribe(this, &InventoryManager::OnRemoveAnt);
    events->Subscribe(this, &InventoryManager::OnListingAnt);
    events->Subscribe(this, &InventoryManager::OnPlaceAnt);
    m_subscribed = true;
}

void InventoryManager::Unsubscribe() {
    auto* events = GameEntry::Event;
    // The event service may already be gone when the destructor runs; there is then nothing left
    // to unsubscribe from.
    if (!m_subscribed || events == nullptr) return;
    events->Unsubscribe(this, &InventoryManager::OnAddItem);
    events->Unsubscribe(this, &InventoryManager::OnRemoveItem);
    events->Unsubscribe(this, &InventoryManager::OnStorageBreedingBox);
    events->Unsubscribe(this, &InventoryManager::OnUseBreedingBox);
    events->Unsubscribe(this, &InventoryManager::OnListingBreedingBox);
    events->Unsubscribe(this, &InventoryManager::OnAddAnt);
    events->Unsubscribe(this, &InventoryManager::OnRemoveAnt);
    events->Unsubscribe(this, &InventoryManager::OnListingAnt);
    events->Unsubscribe(this, &InventoryManager::OnPlaceAnt);
    m_subscribed = false;
}

// The starting colony (one queen of 日本弓背蚁, not numbered yet) and ten 小型平面巢 boxes. The
// manager subscribed before loading, so it receives both itself at the next delivery.
void InventoryManager::FirstInit() {
    GameEntry::Event->Fire(
        this, Game::Event::AntAddToInventoryEventArgs::Creat(Ant::AntInfo{.TypeId = 1, .QueenNumber = 1}));
    GameEntry::Event->Fire(this, Game::Event::BreedingBoxAddToInventoryEventArgs::Creat(1, 10));
}

// A copy first: a new species list or a longer list may move the element `info` names.
void InventoryManager::AddAnt(const Ant::AntInfo& info) {
    const Ant::AntInfo colony = info;
    ++m_revision;
    // Colonies are grouped by species. The first one of a species creates its list, which is then
    // looked up again because the earlier search gave no pointer to write through.
    std::vector<Ant::AntInfo>* list = Data->AntMap.Find(colony.TypeId);
    if (list == nullptr) {
        Data->AntMap.Add(colony.TypeId, {});
        list = Data->AntMap.Find(colony.TypeId);
    }
    // Appending keeps the list in arrival order.
    list->push_back(colony);
    Engine::Log::Info("添加蚂蚁" + std::to_string(colony.TypeId));
}

// `info` may be the warehouse's own element; it is copied before the erase moves the list.
bool InventoryManager::RemoveAnt(const Ant::AntInfo& info) {
    const Ant::AntInfo colony = info;
    bool removed = false;
    if (std::vector<Ant::AntInfo>* list = Data->AntMap.Find(colony.TypeId)) {
        // The search compares whole colonies, so of two identical ones only the first is taken and
        // the other stays. A species list that becomes empty keeps its key in the map, unlike a
        // box type that runs out.
        auto found = std::find(list->begin(), list->end(), colony);
        if (found != list->end()) {
            list->erase(found);
            removed = true;
            // Counted only when a colony really left, so a failed removal does not make views
            // refresh. The log line below is written in both cases.
            ++m_revision;
        }
    }
    Engine::Log::Info("移除" + std::to_string(colony.TypeId));
    return removed;
}

void InventoryManager::ListingAnt(const Ant::AntInfo& info) {
    // The caller may pass the warehouse's own element, which the removal erases or overwrites; the
    // order below is built from this copy.
    const Ant::AntInfo colony = info;
    // A repeated request finds no colony and stops here, so the same colony is not offered twice.
    if (!RemoveAnt(colony)) return;
    GameEntry::Event->Fire(this,
                           Game::Event::UpAntOrderEventArgs::Creat(Shop::AntOrder::CreatMyOrder(colony)));
}

bool InventoryManager::HoldsAnt(const Ant::AntInfo& info) const {
    // Only the list of the colony's own species is searched; a species without a list counts as
    // not held.
    const std::vector<Ant::AntInfo>* list = Data->AntMap.Find(info.TypeId);
    return list != nullptr && std::find(list->begin(), list->end(), info) != list->end();
}

std::int32_t InventoryManager::BreedingBoxCount(std::int32_t breedingBoxTypeId) const {
    const std::int32_t* count = Data->BreedingBoxMap.Find(breedingBoxTypeId);
    // A negative count, which a loaded record could contain, reads as 0, so callers can compare
    // and subtract without checking the sign.
    return count == nullptr ? 0 : std::max(*count, 0);
}

void InventoryManager::StorageBreedingBox(std::int32_t breedingBoxTypeId, std::int32_t number) {
    ++m_revision;
    // A type already held grows in place and keeps its position in the map; a new type gets an
    // entry holding exactly the number given.
    if (std::int32_t* count = Data->BreedingBoxMap.Find(breedingBoxTypeId)) {
        *count = SaturatingAdd(*count, number);
    } else {
        Data->BreedingBoxMap.Add(breedingBoxTypeId, number);
    }
    Engine::Log::Info("添加盒子" + std::to_string(breedingBoxTypeId) + "，" + std::to_string(number) + "个");
}

void InventoryManager::UseBreedingBox(std::int32_t breedingBoxTypeId, std::int32_t number) {
    ++m_revision;
    // An unknown type changes nothing here, though the revision has already moved on.
    if (std::int32_t* count = Data->BreedingBoxMap.Find(breedingBoxTypeId)) {
        *count = SaturatingSub(*count, number);
        // A type that runs out loses its entry: of 10 boxes, taking 3 leaves 7, while taking 10 or
        // more removes the key. Nothing reports a shortfall, so a caller that needs the exact
        // amount must check the count first, as the listing and placement methods do.
        if (*count <= 0) Data->BreedingBoxMap.Remove(breedingBoxTypeId);
    }
    Engine::Log::Info("移除盒子" + std::to_string(breedingBoxTypeId) + "，" + std::to_string(number) + "个");
}

std::int32_t InventoryManager::ListingLot(std::int32_t breedingBoxTypeId) const {
    // With 25 boxes held the lot is 10, with 4 held it is 4, and with none it is 0.
    return std::max(0, std::min(BreedingBoxCount(breedingBoxTypeId), MaxBoxesPerListing));
}

void InventoryManager::ListingBreedingBox(std::int32_t breedingBoxTypeId, std::int32_t number) {
    // The request is cut to the lot: asking for 15 with 12 held takes 10 and leaves 2. A request
    // of zero or less ends in the branch below, just like an empty stock.
    const std::int32_t taken = std::min(number, ListingLot(breedingBoxTypeId));
    if (taken <= 0) {
        Engine::Log::Info("仓库中没有盒子" + std::to_string(breedingBoxTypeId) + "，没有上架");
        return;
    }
    // The boxes leave before the order is sent, and both use the same number, so the order offers
    // exactly what was taken.
    UseBreedingBox(breedingBoxTypeId, taken);
    auto order = Shop::BreedingBoxOrder::Creat(breedingBoxTypeId, taken);
    // Set before the order is sent, because the shop reads this flag to choose the list, to pay
    // the player on completion and to return the boxes on withdrawal.
    order->OwnerIsPlayer = true;
    GameEntry::Event->Fire(this, Game::Event::UpBreedingBoxOrderEventArgs::Creat(order));
}

void InventoryManager::AddItem(const InventoryItem& item) {
    // Items are stacked by Id. When one is already held only the number is added, and the held
    // item keeps its own description. Item changes do not touch the revision, which covers
    // colonies and boxes.
    auto found = std::find_if(Data->Items.begin(), Data->Items.end(),
                              [&](const InventoryItem& held) { return held.Id == item.Id; });
    if (found != Data->Items.end()) {
        found->Number = SaturatingAdd(found->Number, item.Number);
        return;
    }
    Data->Items.push_back(item);
}

void InventoryManager::RemoveItem(const InventoryItem& item) {
    auto found = std::find_if(Data->Items.begin(), Data->Items.end(),
                              [&](const InventoryItem& held) { return held.Id == item.Id; });
    if (found == Data->Items.end()) return;
    found->Number = SaturatingSub(found->Number, item.Number);
    // A used-up item leaves the list instead of staying with a count of zero or less.
    if (found->Number <= 0) Data->Items.erase(found);
}

void InventoryManager::OnAddItem(Engine::Event::Sender, Game::Event::InventoryItemAddEventArgs& e) {
    AddItem(InventoryItem(e.ItemId, e.ItemNumber));
}

void InventoryManager::OnRemoveItem(Engine::Event::Sender, Game::Event::InventoryItemRemoveEventArgs& e) {
    RemoveItem(InventoryItem(e.ItemId, e.ItemNumber));
}

void InventoryManager::OnStorageBreedingBox(Engine::Event::Sender,
                                            Game::Event::BreedingBoxAddToInventoryEventArgs& e) {
    StorageBreedingBox(e.TypeId, e.Number);
}

void InventoryManager::OnUseBreedingBox(Engine::Event::Sender,
                                        Game::Event::BreedingBoxRemoveFromInventoryEventArgs& e) {
    UseBreedingBox(e.TypeId, e.Number);
}

void InventoryManager::OnListingBreedingBox(Engine::Event::Sender,
                                            Game::Event::ListingBreedingBoxEventArgs& e) {
    ListingBreedingBox(e.TypeId, e.Number);
}

void InventoryManager::OnAddAnt(Engine::Event::Sender, Game::Event::AntAddToInventoryEventArgs& e) {
    // An event without a colony is ignored; the removal and listing handlers do the same.
    if (e.Info) AddAnt(*e.Info);
}

void InventoryManager::OnRemoveAnt(Engine::Event::Sender, Game::Event::AntRemoveFromInventoryEventArgs& e) {
    if (e.Info) RemoveAnt(*e.Info);
}

void InventoryManager::OnListingAnt(Engine::Event::Sender, Game::Event::ListingAntEventArgs& e) {
    if (e.Info) ListingAnt(*e.Info);
}

bool InventoryManager::GiveUpForPlacement(const Ant::AntInfo& info, std::int32_t cabinetIndex,
                                          std::int32_t breedingBoxTypeId) {
    const Ant::AntInfo colony = info;
    const auto* cabinets =
        GameEntry::Function ? GameEntry::Function->FindFunction<Cabinet::CabinetManager>() : nullptr;
    std::string content, reason;
    // All three conditions are checked before anything is taken, so a refusal never leaves the
    // player short of the colony but not the box. The order also decides which reason is given: a
    // missing cabinet is reported before a missing colony, and that before a missing box.
    if (cabinets == nullptr || !cabinets->Data || cabinets->Data->Cabinets.Find(cabinetIndex) == nullptr) {
        content = Engine::Core::TextKey("柜子不存在，无法放置");
        reason = "柜" + std::to_string(cabinetIndex) + "不存在";
    } else if (!HoldsAnt(colony)) {
        content = Engine::Core::TextKey("仓库中没有这窝蚂蚁，无法放置");
        reason = "仓库中没有这个蚁群";
    } else if (BreedingBoxCount(breedingBoxTypeId) < 1) {
        content = Engine::Core::TextKey("仓库中没有这种繁殖箱，无法放置");
        reason = "仓库中没有繁殖箱" + std::to_string(breedingBoxTypeId);
    } else {
        // Both are known to be held at this point, so neither call can come up short.
        RemoveAnt(colony);
        UseBreedingBox(breedingBoxTypeId, 1);
        return true;
    }
    // The notice shows the short title and content, while the log line also names the colony and
    // the cabinet or box type concerned.
    Refuse(this, Engine::Core::TextKey("放置失败"), content,
           "放置失败:" + Ant::AntManager::Instance().ColonyName(colony) + "," + reason + ",留在仓库");
    return false;
}

void InventoryManager::OnPlaceAnt(Engine::Event::Sender, Game::Event::PlaceAntEventArgs& e) {
    // The event's address identifies the request, so the answer applies to this event and is
    // replaced by the next placement.
    m_placement = &e;
    // An event without a colony is recorded as not granted.
    m_placementGiven = e.Info && GiveUpForPlacement(*e.Info, e.CabinetIndex, e.BreedingBoxTypeId);
}

} // namespace Game::GameFunction::Inventory
