// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warehouse: colonies waiting to be placed, breeding boxes counted per type, and counted
// items. It changes only in answer to events; a new game starts with one colony and ten boxes.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Dictionary.h"
#include "Engine/Event/EventService.h"
#include "Game/GameFunction/Ant/AntInfo.h"
#include "Game/GameFunction/GameFunction.h"
#include "Game/GameFunction/Inventory/InventoryItem.h"
#include "Game/GameFunction/Inventory/InventoryManagerData.h"

namespace Game::Event {
class InventoryItemAddEventArgs;
class InventoryItemRemoveEventArgs;
class BreedingBoxAddToInventoryEventArgs;
class BreedingBoxRemoveFromInventoryEventArgs;
class ListingBreedingBoxEventArgs;
class AntAddToInventoryEventArgs;
class AntRemoveFromInventoryEventArgs;
class ListingAntEventArgs;
class PlaceAntEventArgs;
} // namespace Game::Event

namespace Game::GameFunction::Inventory {

class InventoryManager final : public GameFunction<InventoryManagerData> {
  public:
    InventoryManager() = default;
    // A function destroyed without Clear (a second Init) must not stay subscribed.
    ~InventoryManager() override;

    std::string Name() const override { return "InventoryManager"; }

    void Init() override;
    void Clear() override;
    void FirstInit() override;

    Engine::Core::Dictionary<std::int32_t, std::vector<Ant::AntInfo>>& AntMap() { return Data->AntMap; }
    const Engine::Core::Dictionary<std::int32_t, std::vector<Ant::AntInfo>>& AntMap() const {
        return Data->AntMap;
    }
    void SetAntMap(Engine::Core::Dictionary<std::int32_t, std::vector<Ant::AntInfo>> map) {
        Data->AntMap = std::move(map);
        ++m_revision;
    }
    Engine::Core::Dictionary<std::int32_t, std::int32_t>& BreedingBoxMap() { return Data->BreedingBoxMap; }
    const Engine::Core::Dictionary<std::int32_t, std::int32_t>& BreedingBoxMap() const {
        return Data->BreedingBoxMap;
    }
    void SetBreedingBoxMap(Engine::Core::Dictionary<std::int32_t, std::int32_t> map) {
        Data->BreedingBoxMap = std::move(map);
        ++m_revision;
    }
    // Counts the changes of colonies and boxes made through this class (every event it handles
    // goes through it), so that a view can tell a change without comparing the maps. Not saved.
    std::uint64_t Revision() const { return m_revision; }
    std::vector<InventoryItem>& items() { return Data->Items; }
    void setItems(std::vector<InventoryItem> list) { Data->Items = std::move(list); }

    void AddAnt(const Ant::AntInfo& info);
    // Removes the first colony equal to `info` in all eight fields; true when one was found.
    bool RemoveAnt(const Ant::AntInfo& info);
    // Offers the colony on the market, but only when it really left the warehouse.
    void ListingAnt(const Ant::AntInfo& info);
    bool HoldsAnt(const Ant::AntInfo& info) const;
    // The boxes of that type held (0 when none).
    std::int32_t BreedingBoxCount(std::int32_t breedingBoxTypeId) const;
    // How many boxes of the type one listing takes now: what is held, at most ten.
    std::int32_t ListingLot(std::int32_t breedingBoxTypeId) const;
    void StorageBreedingBox(std::int32_t breedingBoxTypeId, std::int32_t number);
    void UseBreedingBox(std::int32_t breedingBoxTypeId, std::int32_t number);
    // Lists the boxes really taken out, at most a lot of ten; none held lists nothing.
    void ListingBreedingBox(std::int32_t breedingBoxTypeId, std::int32_t number);
    // Gives up the colony and one box of the type for a cabinet, only when it holds both and the
    // cabinet exists; otherwise nothing moves and the player is told.
    bool GiveUpForPlacement(const Ant::AntInfo& info, std::int32_t cabinetIndex,
                            std::int32_t breedingBoxTypeId);
    // Whether this very placement event was granted (the cabinets ask, after this handler).
    bool GaveUpForPlacement(const Game::Event::PlaceAntEventArgs& e) const {
        return m_placement == &e && m_placementGiven;
    }
    void AddItem(const InventoryItem& item);
    void RemoveItem(const InventoryItem& item);

    void OnAddItem(Engine::Event::Sender sender, Game::Event::InventoryItemAddEventArgs& e);
    void OnRemoveItem(Engine::Event::Sender sender, Game::Event::InventoryItemRemoveEventArgs& e);
    void OnStorageBreedingBox(Engine::Event::Sender sender,
                              Game::Event::BreedingBoxAddToInventoryEventArgs& e);
    void OnUseBreedingBox(Engine::Event::Sender sender,
                          Game::Event::BreedingBoxRemoveFromInventoryEventArgs& e);
    void OnListingBreedingBox(Engine::Event::Sender sender, Game::Event::ListingBreedingBoxEventArgs& e);
    void OnAddAnt(Engine::Event::Sender sender, Game::Event::AntAddToInventoryEventArgs& e);
    void OnRemoveAnt(Engine::Event::Sender sender, Game::Event::AntRemoveFromInventoryEventArgs& e);
    void OnListingAnt(Engine::Event::Sender sender, Game::Event::ListingAntEventArgs& e);
    void OnPlaceAnt(Engine::Event::Sender sender, Game::Event::PlaceAntEventArgs& e);

  private:
    void Subscribe();
    void Unsubscribe();

    bool m_subscribed = false;
    std::uint64_t m_revision = 0;
    // The last placement event handled and whether it was granted.
    const Game::Event::PlaceAntEventArgs* m_placement = nullptr;
    bool m_placementGiven = false;
};

} // namespace Game::GameFunction::Inventory
