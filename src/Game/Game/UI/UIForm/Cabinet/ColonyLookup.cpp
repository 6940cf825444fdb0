// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"

#include <cstdint>

#include "Common/Utils/Runtime/StringUtility.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/Ant/AntGrowthModel.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"

namespace Game::UI {

using Engine::Framework::Language::Tr;
namespace {

// Answers the colony screens' questions by going to the game functions afresh on each call, and
// keeps nothing between calls. The lookups reach their managers through FunctionOf, which gives
// null when the function table is absent, and each turns a missing manager into its own empty
// answer: a null pointer, no value, an empty string or an empty list. FindColony and
// CabinetRevision both build on FindCabinet. The pointers handed out lead into the managers' own
// storage, so a caller uses them at once and asks again later.
template <class T> T* FunctionOf() {
    auto* functions = Base::GameEntry::Function;
    return functions ? functions->GetFunction<T>() : nullptr;
}

} // namespace

GameFunction::Cabinet::Cabinet* ColonyLookup::FindCabinet(std::int32_t cabinetIndex) {
    auto* cabinets = FunctionOf<GameFunction::Cabinet::CabinetManager>();
    // Data is tested before Cabinets() is called, so a manager that holds no data yet gives the
    // same null as no manager at all.
    return cabinets && cabinets->Data ? cabinets->Cabinets().Find(cabinetIndex) : nullptr;
}

namespace {
// Where a record lives joined with how often it changed: storage replaced (a load) is a change too.
std::uint64_t Mixed(const void* where, std::uint64_t changes) {
    // Multiplying by an odd constant maps different counts to different 64-bit values, so at one
    // address a changed count changes the result. It also spreads a small count over the high
    // bits, where a plain XOR would touch only the low bits of the address. The result is good for
    // equality tests only; its size or order means nothing.
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(where)) ^
           (changes * 0x9E3779B97F4A7C15ull);
}
} // namespace

std::optional<std::uint64_t> ColonyLookup::CabinetRevision(std::int32_t cabinetIndex) {
    const auto* cabinet = FindCabinet(cabinetIndex);
    if (!cabinet) return std::nullopt;
    return Mixed(cabinet, cabinet->Revision());
}

std::optional<std::uint64_t> ColonyLookup::WarehouseRevision() {
    const auto* warehouse = FunctionOf<GameFunction::Inventory::InventoryManager>();
    if (!warehouse || !warehouse->Data) return std::nullopt;
    // The address mixed in is that of the Data object, not of the manager, so a replaced Data
    // object shows even if its change count happens to be the same.
    return Mixed(warehouse->Data.get(), warehouse->Revision());
}

const GameFunction::Ant::Ant* ColonyLookup::FindColony(std::int32_t cabinetIndex, std::int32_t serialId) {
    const GameFunction::Cabinet::Cabinet* cabinet = FindCabinet(cabinetIndex);
    if (!cabinet) return nullptr;
    // The loop must bind by reference: the address returned is that of the element inside the
    // cabinet, and a copy would be gone on return.
    for (const auto& ant : cabinet->Ants)
        if (ant.SerialId() == serialId) return &ant;
    return nullptr;
}

std::string ColonyLookup::SpeciesName(std::int32_t typeId) {
    auto* ants = FunctionOf<GameFunction::Ant::AntManager>();
    const auto* race = ants ? ants->GetRaceInfo(typeId) : nullptr;
    return race ? Tr(race->Name) : std::string();
}

std::string ColonyLookup::BoxName(std::int32_t typeId) {
    auto* boxes = FunctionOf<GameFunction::BreedingBox::BreedingBoxManager>();
    const auto* box = boxes ? boxes->GetBreedingBoxInfo(typeId) : nullptr;
    return box ? Tr(box->Name) : std::string();
}

std::string ColonyLookup::QueensAndWorkers(const GameFunction::Ant::AntInfo& colony) {
    using Common::Utils::StringUtility;
    using namespace Engine::Framework::Language;
    const std::string queens = StringUtility::CountText(colony.QueenNumber);
    const std::string workers = StringUtility::CountText(colony.WorkerNumber);
    const LanguageService* language = LanguageService::Current();
    // With the source language, or with no language service, the bare counts go straight into the
    // short text: 1 queen and 40 workers give 1后40工. Otherwise the raw number picks the plural
    // form while the CountText string is what gets printed.
    if (!language || language->IsSource()) return Tr("{0}后{1}工", {queens, workers});
    // Each count with its own plural form ("1 queen, 40 workers").
    return Tr("{0}后{1}工", {TrN("{0}只蚁后", "{0}只蚁后", colony.QueenNumber, {queens}),
                             TrN("{0}只工蚁", "{0}只工蚁", colony.WorkerNumber, {workers})});
}

std::vector<BreedingBoxOption> ColonyLookup::FittingBoxes(const GameFunction::Ant::AntInfo& colony) {
    std::vector<BreedingBoxOption> options;
    auto* inventory = FunctionOf<GameFunction::Inventory::InventoryManager>();
    auto* boxes = FunctionOf<GameFunction::BreedingBox::BreedingBoxManager>();
    auto* ants = FunctionOf<GameFunction::Ant::AntManager>();
    if (!inventory || !inventory->Data || !boxes || !ants) return options;
    const auto* race = ants->GetRaceInfo(colony.TypeId);
    if (!race) return options;
    for (const auto& [typeId, count] : inventory->BreedingBoxMap()) {
        (void)count;
        const auto* box = boxes->GetBreedingBoxInfo(typeId);
        // An uncatalogued type is dropped before its size is read.
        if (!box || !GameFunction::Ant::AntGrowthModel::Fits(colony, race->Size, box->Size)) continue;
        options.push_back({typeId, Tr(box->Name)});
    }
    return options;
}

} // namespace Game::UI

namespace Game::UI {

std::optional<GameFunction::Ant::ColonyOutlookData>
ColonyLookup::Outlook(const GameFunction::Ant::Ant& colony) {
    auto* boxes = FunctionOf<GameFunction::BreedingBox::BreedingBoxManager>();
    // Only the box catalogue is required here, since it is passed on by reference. Without the
    // cabinets the colony simply has no recorded weeks, and the warehouse goes along as a pointer
    // that may be null.
    if (!boxes) return std::nullopt;
    auto* cabinets = FunctionOf<GameFunction::Cabinet::CabinetManager>();
    std::vector<GameFunction::Ant::ColonyWeek> past;
    if (cabinets) past = cabinets->History().Before(colony.Info);
    return GameFunction::Ant::ColonyOutlook::Make(GameFunction::Ant::AntManager::Instance(), *boxes,
                                                  FunctionOf<GameFunction::Inventory::InventoryManager>(),
                                                  colony.Info, colony.BreedingBoxTypeId, std::move(past));
}

} // namespace Game::UI
