// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TextKey.h"

namespace Game::GameFunction::BreedingBox {
namespace {

// Builds the box catalogue once, in the constructor, and answers lookups by type number from it.
// AddBox uses the same number as map key and as the row's TypeId, so the two cannot disagree.
// GetPrice goes through GetBreedingBoxInfo and turns a missing row into a logged price of 0.
void AddBox(Engine::Core::Dictionary<std::int32_t, BreedingBoxInfo>& map, std::int32_t typeId,
            const char* name, std::int32_t size, std::int32_t price) {
    map.Add(typeId, BreedingBoxInfo{typeId, HumidType::Low, name, size, price});
}

} // namespace

BreedingBoxManager::BreedingBoxManager() {
    // Colonies and the warehouse refer to boxes by these numbers, so changing one changes which
    // box they mean. Types 0 to 2 share size 100, so none counts as larger than another.
    AddBox(BreedingBoxInfoMap, 0, Engine::Core::TextKey("试管巢"), 100, 100);
    AddBox(BreedingBoxInfoMap, 1, Engine::Core::TextKey("小型平面巢"), 100, 300);
    AddBox(BreedingBoxInfoMap, 2, Engine::Core::TextKey("小型立体巢"), 100, 300);
    AddBox(BreedingBoxInfoMap, 3, Engine::Core::TextKey("中型平面巢"), 1000, 1000);
    AddBox(BreedingBoxInfoMap, 4, Engine::Core::TextKey("中型立体巢"), 1000, 1000);
    AddBox(BreedingBoxInfoMap, 5, Engine::Core::TextKey("大型平面巢"), 5000, 5000);
    AddBox(BreedingBoxInfoMap, 6, Engine::Core::TextKey("大型立体巢"), 5000, 5000);
    AddBox(BreedingBoxInfoMap, 7, Engine::Core::TextKey("生态巢"), 20000, 20000);
}

const BreedingBoxInfo* BreedingBoxManager::GetBreedingBoxInfo(std::int32_t typeId) const {
    return BreedingBoxInfoMap.Find(typeId);
}

std::int32_t BreedingBoxManager::GetPrice(std::int32_t typeId) const {
    const BreedingBoxInfo* info = GetBreedingBoxInfo(typeId);
    if (info == nullptr) {
        Engine::Log::Error("未知的饲养盒类型" + std::to_string(typeId) + ",按0金币计价");
        return 0;
    }
    return info->Price;
}

} // namespace Game::GameFunction::BreedingBox
