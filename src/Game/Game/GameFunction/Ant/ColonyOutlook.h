// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a colony's coming weeks look like: the growth model run on a copy, week by week, in the
// colony's own box and in the best-fitting larger box the warehouse holds. Nothing of the game
// changes; the same growth step the calendar runs is applied, so a projected week is the week the
// colony will live if nothing else happens to it.
#include <cstdint>
#include <optional>
#include <vector>

#include "Game/GameFunction/Ant/AntInfo.h"

namespace Game::GameFunction::Inventory {
class InventoryManager;
}
namespace Game::GameFunction::BreedingBox {
class BreedingBoxManager;
}

namespace Game::GameFunction::Ant {

class AntManager;

// One week of a colony's life as the chart shows it; Time is the colony's age in days.
struct ColonyWeek {
    std::int32_t Time = 0;
    std::int32_t Workers = 0;
    std::int32_t Eggs = 0;
    std::int32_t Larvae = 0;
    std::int32_t Pupae = 0;

    static ColonyWeek Of(const AntInfo& info) {
        return {info.Time, info.WorkerNumber, info.EggNumber, info.LarvaNumber, info.CocoonNumber};
    }
    bool operator==(const ColonyWeek&) const = default;

    template <class A> void Describe(A& archive) {
        archive.Member("Time", Time);
        archive.Member("Workers", Workers);
        archive.Member("Eggs", Eggs);
        archive.Member("Larvae", Larvae);
        archive.Member("Pupae", Pupae);
    }
};

// One box's projection: the weeks after now and how many workers the box holds before crowding.
struct BoxOutlook {
    std::int32_t BoxTypeId = 0;
    std::int32_t Capacity = 0; // workers the box holds comfortably (the growth model's K)
    std::vector<ColonyWeek> Weeks;
};

struct ColonyOutlookData {
    std::vector<ColonyWeek> Past; // the weeks recorded before now, oldest first
    ColonyWeek Now;
    BoxOutlook Current;
    std::optional<BoxOutlook> Larger;
};

class ColonyOutlook {
  public:
    static constexpr int Weeks = 12;
    static constexpr int WeekDays = 7;

    // The colony after each of the next `weeks` weeks in box `boxTypeId`, computed with `ants`'s
    // growth step on a copy. Empty when the species or the box is not in a catalogue.
    static std::vector<AntInfo> Project(const AntManager& ants, const AntInfo& colony, std::int32_t boxTypeId,
                                        int weeks = Weeks);
    // The box a colony outgrowing `boxTypeId` would move to: of the types the warehouse holds that
    // offer more room than that box and that the colony fits, the one with the least room (the
    // first in the warehouse's order among equals). None when the warehouse holds no such box.
    static std::optional<std::int32_t> LargerBox(const AntManager& ants,
                                                 const BreedingBox::BreedingBoxManager& boxes,
                                                 const Inventory::InventoryManager& warehouse,
                                                 const AntInfo& colony, std::int32_t boxTypeId);
    // Everything the growth chart shows for a colony in box `boxTypeId`, with its recorded past.
    static ColonyOutlookData Make(const AntManager& ants, const BreedingBox::BreedingBoxManager& boxes,
                                  const Inventory::InventoryManager* warehouse, const AntInfo& colony,
                                  std::int32_t boxTypeId, std::vector<ColonyWeek> past);
};

} // namespace Game::GameFunction::Ant
