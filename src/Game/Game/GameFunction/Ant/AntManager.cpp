// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Ant/AntManager.h"

#include "Common/Utils/Runtime/Saturating.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/TextKey.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/Ant/AntGrowthModel.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"
#include "Game/GameFunction/ColonySerials.h"
#include "Game/GameFunction/GameFunctionManager.h"

namespace Game::GameFunction::Ant {
namespace {

// Keeps the species table and answers from it: prices, log names, new random colonies and growth.
// Growth joins two rows, the species from this table and the box from the registered
// BreedingBoxManager, and hands them to AntGrowthModel. A failed look-up is logged when pricing or
// growing, and the caller gets 0 or false. Only numbering needs the saved Data, so the other work
// does not depend on Load.
void AddRace(Engine::Core::Dictionary<std::int32_t, AntRaceInfo>& map, AntRaceInfo row) {
    const std::int32_t key = row.RaceTypeId;
    map.Add(key, std::move(row));
}

// Goes through the registered functions even when called from the class-wide Instance, so no
// colony grows until GameEntry::Function is set.
const BreedingBox::BreedingBoxInfo* FindBox(std::int32_t typeId) {
    auto* functions = Base::GameEntry::Function;
    if (functions == nullptr) return nullptr;
    auto* boxes = functions->GetFunction<BreedingBox::BreedingBoxManager>();
    return boxes == nullptr ? nullptr : boxes->GetBreedingBoxInfo(typeId);
}

} // namespace

// Keys must run from 0 without gaps, because GenRandomAntInfo draws a key below the row count. A
// gap would let it produce a species that has no row.
AntManager::AntManager() {
    //          id  name          egg larva cocoon worker size rarity fert queen$ worker$
    AddRace(AntRaceInfoMap, {0, Engine::Core::TextKey("铺道蚁"), 7, 7, 20, 100, 4, 12, 1, 200, 1});
    AddRace(AntRaceInfoMap, {1, Engine::Core::TextKey("日本弓背蚁"), 5, 7, 14, 100, 5, 2, 1, 500, 2});
    AddRace(AntRaceInfoMap, {2, Engine::Core::TextKey("大头蚁"), 5, 7, 14, 100, 3, 1, 2, 100, 1});
    AddRace(AntRaceInfoMap, {3, Engine::Core::TextKey("小家蚁"), 5, 5, 7, 60, 1, 3, 3, 100, 1});
    AddRace(AntRaceInfoMap, {4, Engine::Core::TextKey("举腹蚁"), 5, 7, 14, 100, 2, 3, 2, 100, 1});
    AddRace(AntRaceInfoMap, {5, Engine::Core::TextKey("玉米毛蚁"), 5, 7, 14, 100, 1, 2, 2, 100, 1});
}

void AntManager::Load() {
    // The base load comes first, since the floor is then set on the Data it leaves behind.
    GameFunction::Load();
    if (Data) Data->ContinueAbove(ColonySerials::HighestHeld(Base::GameEntry::Function));
}

AntManager& AntManager::Instance() {
    // Built on the first call. Growth reads the table and not Data, so this object can age
    // colonies without being loaded.
    static AntManager instance;
    return instance;
}

const AntRaceInfo* AntManager::GetRaceInfo(std::int32_t typeId) const {
    return AntRaceInfoMap.Find(typeId);
}

std::int32_t AntManager::GetPrice(const AntInfo& info) const {
    const AntRaceInfo* race = GetRaceInfo(info.TypeId);
    if (race == nullptr) {
        Engine::Log::Error("未知的蚂蚁种类" + std::to_string(info.TypeId) + ",蚁群" +
                           std::to_string(info.SerialId) + "按0金币计价");
        return 0;
    }
    using Common::Utils::SaturatingAdd;
    using Common::Utils::SaturatingMul;
    // One queen and 30 workers of species 1 cost 500 + 30 * 2 = 560. A huge colony stops at the
    // int32 maximum instead of wrapping to a negative price.
    return SaturatingAdd(SaturatingMul(info.QueenNumber, race->QueenPrice),
                         SaturatingMul(info.WorkerNumber, race->WorkerPrice));
}

std::string AntManager::ColonyName(const AntInfo& info) const {
    const AntRaceInfo* race = GetRaceInfo(info.TypeId);
    // An unknown species is named by its id, so the log line still identifies the colony.
    const std::string species = race ? race->Name : "种类" + std::to_string(info.TypeId);
    return "编号" + std::to_string(info.SerialId) + "的" + species;
}

AntInfo AntManager::GenRandomAntInfo() {
    AntInfo info;
    // Each call uses up a serial, even if the colony is never awarded to the player. Without Data
    // it gets 0, the mark of an unnumbered colony.
    info.SerialId = Data ? Data->GenSerialId() : 0;
    // Draws a key directly, with six rows 0 to 5; the rarity column plays no part.
    info.TypeId = Engine::Random::Shared().NextBelow(static_cast<std::int32_t>(AntRaceInfoMap.Count()));
    info.QueenNumber = 1;
    info.Time = 1;
    return info;
}

// Both rows are found before anything is written, so a false result leaves the whole record as it
// was, Time included.
bool AntManager::UpdateAntInfo(AntInfo& info, std::int32_t intervalTime,
                               std::int32_t breedingBoxTypeId) const {
    const AntRaceInfo* race = GetRaceInfo(info.TypeId);
    if (race == nullptr) {
        Engine::Log::Error("未知的蚂蚁种类" + std::to_string(info.TypeId) + ",蚁群" +
                           std::to_string(info.SerialId) + "不会成长");
        return false;
    }
    const BreedingBox::BreedingBoxInfo* box = FindBox(breedingBoxTypeId);
    if (box == nullptr) {
        Engine::Log::Error("未知的饲养盒类型" + std::to_string(breedingBoxTypeId) + ",蚁群" +
                           std::to_string(info.SerialId) + "不会成长");
        return false;
    }
    AntGrowthModel::Apply(info, intervalTime, *race, box->Size);
    return true;
}

} // namespace Game::GameFunction::Ant
