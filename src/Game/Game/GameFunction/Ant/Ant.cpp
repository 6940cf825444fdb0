// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Ant/Ant.h"

#include <charconv>

#include "Common/Utils/Runtime/Saturating.h"
#include "Engine/Core/TextKey.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/GameFunctionManager.h"

namespace Game::GameFunction::Ant {
namespace {

// Ages a colony in its box and words what changed. TimePassed keeps a copy of the record, has the
// class-wide AntManager grow the colony in place, then compares the counts before and after. The
// report is written twice, as finished text and as a text key with arguments. The species name in
// it comes from the registered AntManager, not from the instance that did the growing.
void AppendInt(std::string& out, std::int32_t value) {
    // The longest int32, -2147483648, takes 11 characters, so the conversion always has room.
    char buffer[12];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Null when the functions or the manager are absent; TimePassed then leaves an empty report.
const AntRaceInfo* RegisteredRace(std::int32_t typeId) {
    auto* functions = Base::GameEntry::Function;
    if (functions == nullptr) return nullptr;
    auto* ants = functions->GetFunction<AntManager>();
    return ants == nullptr ? nullptr : ants->GetRaceInfo(typeId);
}

} // namespace

// CabinetIndex stays 0 here; the holder has to set it before a report names the cabinet.
Ant Ant::Creat(const AntInfo& info, std::int32_t breedingBoxTypeId) {
    Ant ant;
    ant.Info = info;
    ant.BreedingBoxTypeId = breedingBoxTypeId;
    return ant;
}

// Counts adults only, so brood does not show in this number; the sum stops at the int32 bounds.
std::int32_t Ant::Number() const {
    return Common::Utils::SaturatingAdd(Info.QueenNumber, Info.WorkerNumber);
}

std::string_view Ant::CompareToString(std::int32_t before, std::int32_t after) {
    if (before == after) return "=";
    return before < after ? "↑" : "↓";
}

void Ant::TimePassed(int days) {
    // The copy must be taken first, since UpdateAntInfo overwrites Info.
    const AntInfo before = Info;
    // A colony the catalogues do not know does not age (the growth step logged it) and has
    // nothing to report.
    const bool aged = AntManager::Instance().UpdateAntInfo(Info, days, BreedingBoxTypeId);
    const AntRaceInfo* race = aged ? RegisteredRace(Info.TypeId) : nullptr;
    // Cleared before the early return, so an earlier report cannot linger.
    TimePassedLines.clear();
    if (race == nullptr) {
        TimePassedMessage.clear();
        return;
    }

    std::string& text = TimePassedMessage;
    text.clear();
    text += "柜";
    AppendInt(text, CabinetIndex);
    text += "的";
    text += race->Name;
    text += "卵";
    text += CompareToString(before.EggNumber, Info.EggNumber);
    text += ",幼";
    text += CompareToString(before.LarvaNumber, Info.LarvaNumber);
    text += ",茧";
    text += CompareToString(before.CocoonNumber, Info.CocoonNumber);
    text += ",工";
    text += CompareToString(before.WorkerNumber, Info.WorkerNumber);
    // Arguments stand in the order of {0} to {5}; eggs going from 10 to 6 put "↓" in {2}.
    TimePassedLines.push_back({Engine::Core::TextKey("柜{0}的{1}卵{2},幼{3},茧{4},工{5}"),
                               {{std::to_string(CabinetIndex)},
                                {race->Name, true},
                                {std::string(CompareToString(before.EggNumber, Info.EggNumber))},
                                {std::string(CompareToString(before.LarvaNumber, Info.LarvaNumber))},
                                {std::string(CompareToString(before.CocoonNumber, Info.CocoonNumber))},
                                {std::string(CompareToString(before.WorkerNumber, Info.WorkerNumber))}}});
}

} // namespace Game::GameFunction::Ant
