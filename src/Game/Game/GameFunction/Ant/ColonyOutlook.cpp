// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Ant/ColonyOutlook.h"

#include "Game/GameFunction/Ant/AntGrowthModel.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"

namespace Game::GameFunction::Ant {

// Projects how a colony grows over coming weeks without touching the live colony. Make is the
// entry point: it records the colony as it stands, projects it in its own box, and asks LargerBox
// for a roomier box in stock to project a second time. Each projection goes through Project, which
// feeds one copy through the growth step week after week, so every week starts from the result of
// the previous one. If any step fails, the weeks already gathered are dropped and the result is
// empty.
std::vector<AntInfo> ColonyOutlook::Project(const AntManager& ants, const AntInfo& colony,
                                            std::int32_t boxTypeId, int weeks) {
    std::vector<AntInfo> out;
    AntInfo copy = colony;
    for (int week = 0; week < weeks; ++week) {
        if (!ants.UpdateAntInfo(copy, WeekDays, boxTypeId)) return {};
        out.push_back(copy);
    }
    return out;
}

// Sizes are compared strictly, so a box of equal room is never offered. With a 100-size box now
// and types 3 (1000) and 5 (5000) in stock, the answer is type 3 if the colony fits it.
std::optional<std::int32_t> ColonyOutlook::LargerBox(const AntManager& ants,
                                                     const BreedingBox::BreedingBoxManager& boxes,
                                                     const Inventory::InventoryManager& warehouse,
                                                     const AntInfo& colony, std::int32_t boxTypeId) {
    const AntRaceInfo* race = ants.GetRaceInfo(colony.TypeId);
    const BreedingBox::BreedingBoxInfo* own = boxes.GetBreedingBoxInfo(boxTypeId);
    if (!race || !own || !warehouse.Data) return std::nullopt;
    std::optional<std::int32_t> best;
    std::int32_t bestSize = 0;
    for (const auto& [typeId, count] : warehouse.Data->BreedingBoxMap) {
        const BreedingBox::BreedingBoxInfo* box = boxes.GetBreedingBoxInfo(typeId);
        if (!box || count < 1 || box->Size <= own->Size) continue;
        if (!AntGrowthModel::Fits(colony, race->Size, box->Size)) continue;
        // The test on best is needed because bestSize starts at 0, and no size would be below it.
        if (!best || box->Size < bestSize) {
            best = typeId;
            bestSize = box->Size;
        }
    }
    return best;
}

namespace {

BoxOutlook OutlookIn(const AntManager& ants, const BreedingBox::BreedingBoxManager& boxes,
                     const AntInfo& colony, std::int32_t boxTypeId) {
    BoxOutlook box;
    box.BoxTypeId = boxTypeId;
    const AntRaceInfo* race = ants.GetRaceInfo(colony.TypeId);
    const BreedingBox::BreedingBoxInfo* info = boxes.GetBreedingBoxInfo(boxTypeId);
    // Capacity stays 0 when the species or the box is unknown.
    if (race && info) box.Capacity = AntGrowthModel::Capacity(info->Size, race->Size);
    for (const AntInfo& week : ColonyOutlook::Project(ants, colony, boxTypeId))
        box.Weeks.push_back(ColonyWeek::Of(week));
    return box;
}

} // namespace

ColonyOutlookData ColonyOutlook::Make(const AntManager& ants, const BreedingBox::BreedingBoxManager& boxes,
                                      const Inventory::InventoryManager* warehouse, const AntInfo& colony,
                                      std::int32_t boxTypeId, std::vector<ColonyWeek> past) {
    ColonyOutlookData data;
    data.Past = std::move(past);
    data.Now = ColonyWeek::Of(colony);
    data.Current = OutlookIn(ants, boxes, colony, boxTypeId);
    // Without a warehouse, or with no suitable box in it, Larger stays empty.
    if (warehouse)
        if (auto larger = LargerBox(ants, boxes, *warehouse, colony, boxTypeId))
            data.Larger = OutlookIn(ants, boxes, colony, *larger);
    return data;
}

} // namespace Game::GameFunction::Ant
