// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Cabinet/CabinetManager.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/TextKey.h"
#include "Engine/Event/EventService.h"
#include "Engine/Scene/RoutineScheduler.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/PackAntEventArgs.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/Event/Ant/ReplaceAntBoxEventArgs.h"
#include "Game/Event/Ant/StorageAntEventArgs.h"
#include "Game/Event/NoticePopupEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/ColonySerials.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/GameFunction/Refusal.h"

namespace Game::GameFunction::Cabinet {
namespace {

using Base::GameEntry;

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

} // namespace

CabinetManager::~CabinetManager() {
    Unsubscribe();
    StopRoutines();
}

void CabinetManager::Init() {
    GameFunction::Init();
    m_history.Load();
    Subscribe();
}

void CabinetManager::Load() {
    GameFunction::Load();
    if (Data) Data->ContinueAbove(ColonySerials::HighestHeld(GameEntry::Function));
}

void CabinetManager::Clear() {
    GameFunction::Clear();
    Unsubscribe();
    StopRoutines();
    m_history.Clear();
}

std::optional<std::string> CabinetManager::Save() {
    std::optional<std::string> saved = GameFunction::Save();
    if (!Data) return saved;
    std::vector<std::int32_t> held;
    for (const auto& [index, cabinet] : Data->Cabinets)
        for (const Ant::Ant& colony : cabinet.Ants)
            held.push_back(colony.SerialId());
    if (auto* inventory =
            GameEntry::Function ? GameEntry::Function->FindFunction<Inventory::InventoryManager>() : nullptr;
        inventory && inventory->Data)
        for (const auto& [type, colonies] : inventory->Data->AntMap)
            for (const Ant::AntInfo& colony : colonies)
                held.push_back(colony.SerialId);
    m_history.Save(held);
    return saved;
}

void CabinetManager::Subscribe() {
    if (m_subscribed) return;
    GameEntry::Event->Subscribe(this, &CabinetManager::OnPlaceAnt);
    GameEntry::Event->Subscribe(this, &CabinetManager::OnStorageAnt);
    GameEntry::Event->Subscribe(this, &CabinetManager::OnPackAnt);
    GameEntry::Event->Subscribe(this, &CabinetManager::OnTimePassed);
    GameEntry::Event->Subscribe(this, &CabinetManager::OnReplaceAntBox);
    m_subscribed = true;
}

void CabinetManager::Unsubscribe() {
    if (!m_subscribed || GameEntry::Event == nullptr) return;
    GameEntry::Event->Unsubscribe(this, &CabinetManager::OnPlaceAnt);
    GameEntry::Event->Unsubscribe(this, &CabinetManager::OnStorageAnt);
    GameEntry::Event->Unsubscribe(this, &CabinetManager::OnPackAnt);
    GameEntry::Event->Unsubscribe(this, &CabinetManager::OnTimePassed);
    GameEntry::Event->Unsubscribe(this, &CabinetManager::OnReplaceAntBox);
    m_subscribed = false;
}

void CabinetManager::FirstInit() {
    for (std::int32_t index = 0; index < 3; ++index) {
        Cabinet cabinet;
        cabinet.info.Index = index;
        Data->Cabinets.Add(index, std::move(cabinet));
    }
}

Cabinet* CabinetManager::Find(std::int32_t cabinetIndex) {
    Cabinet* cabinet = Data->Cabinets.Find(cabinetIndex);
    if (cabinet == nullptr) Engine::Log::Error("柜子" + std::to_string(cabinetIndex) + "不存在");
    return cabinet;
}

// A colony that arrives unnumbered takes the cabinets' next number. One whose number (its own or
// that one) a colony of this cabinet already carries (the two colony counters overlap) gets a
// number no colony holds, so that storing, packing and re-boxing by number always find the
// colony the player chose.
void CabinetManager::PlaceAnt(Ant::AntInfo info, std::int32_t cabinetIndex, std::int32_t breedingBoxId) {
    Cabinet* cabinet = Find(cabinetIndex);
    if (cabinet == nullptr) return;
    if (info.SerialId == 0) info.SerialId = Data->GenSerialId();
    if (cabinet->Holds(info.SerialId))
        info.SerialId = Data->GenSerialIdAbove(ColonySerials::HighestHeld(GameEntry::Function));
    cabinet->PlaceAnt(info, breedingBoxId);
}

void CabinetManager::StorageAnt(std::int32_t antSerialId, std::int32_t cabinetIndex) {
    Cabinet* cabinet = Find(cabinetIndex);
    if (cabinet != nullptr && cabinet->StorageAnt(antSerialId)) return;
    RefuseMissing(Action::Store, antSerialId, cabinetIndex, cabinet != nullptr);
}

void CabinetManager::PackAnt(std::int32_t antSerialId, std::int32_t cabinetIndex) {
    Cabinet* cabinet = Find(cabinetIndex);
    if (cabinet != nullptr && cabinet->PackAnt(antSerialId)) return;
    RefuseMissing(Action::Pack, antSerialId, cabinetIndex, cabinet != nullptr);
}

// Only when the warehouse holds a box of the new type: a box change never makes a box.
void CabinetManager::ReplaceAntBox(std::int32_t serialId, std::int32_t cabinetIndex,
                                   std::int32_t breedingBoxTypeId) {
    Cabinet* cabinet = Find(cabinetIndex);
    const Ant::Ant* ant = cabinet ? cabinet->FindAnt(serialId) : nullptr;
    if (ant == nullptr) {
        RefuseMissing(Action::Rebox, serialId, cabinetIndex, cabinet != nullptr);
        return;
    }
    const auto* inventory =
        GameEntry::Function ? GameEntry::Function->FindFunction<Inventory::InventoryManager>() : nullptr;
    if (inventory == nullptr || inventory->BreedingBoxCount(breedingBoxTypeId) < 1) {
        Refuse(this, Engine::Core::TextKey("换箱失败"),
               Engine::Core::TextKey("仓库中没有这种繁殖箱，无法换箱"),
               "换箱失败:仓库中没有繁殖箱" + std::to_string(breedingBoxTypeId) + ",柜" +
                   std::to_string(cabinetIndex) + "中" + Ant::AntManager::Instance().ColonyName(ant->Info) +
                   "留在原来的繁殖箱里");
        return;
    }
    cabinet->ReplaceAntBox(serialId, breedingBoxTypeId);
}

// Each action's notices written out whole, so that each is one text for a screen to look up.
struct CabinetManager::ActionTexts {
    const char* failed;
    const char* noCabinet;
    const char* noColony;
};

const CabinetManager::ActionTexts& CabinetManager::TextsOf(Action action) {
    using Engine::Core::TextKey;
    static const ActionTexts texts[] = {
        {TextKey("收纳失败"), TextKey("柜子不存在，无法收纳"), TextKey("柜子中没有这窝蚂蚁，无法收纳")},
        {TextKey("打包失败"), TextKey("柜子不存在，无法打包"), TextKey("柜子中没有这窝蚂蚁，无法打包")},
        {TextKey("换箱失败"), TextKey("柜子不存在，无法换箱"), TextKey("柜子中没有这窝蚂蚁，无法换箱")},
    };
    return texts[static_cast<int>(action)];
}

void CabinetManager::RefuseMissing(Action action, std::int32_t serialId, std::int32_t cabinetIndex,
                                   bool cabinetExists) {
    const ActionTexts& t = TextsOf(action);
    const std::string where = "柜" + std::to_string(cabinetIndex);
    if (!cabinetExists) {
        Refuse(this, t.failed, t.noCabinet,
               std::string(t.failed) + ":" + where + "不存在,编号" + std::to_string(serialId) +
                   "的蚁群没有移动");
        return;
    }
    Refuse(this, t.failed, t.noColony,
           std::string(t.failed) + ":" + where + "中没有编号" + std::to_string(serialId) + "的蚁群");
}

void CabinetManager::TimePassed(std::int32_t days) {
    auto* host = GameEntry::Function;
    if (host == nullptr) return;
    if (m_routineHost != host) m_agingRoutines.clear();
    m_routineHost = host;
    const std::uint64_t token = ++m_agingCount;
    const Engine::Scene::RoutineId id = host->StartRoutine(AgeCabinets(days, token));
    // A routine that already ended (no cabinets) has nothing to stop later.
    if (id != 0) m_agingRoutines.emplace_back(token, id);
}

void CabinetManager::ForgetRoutine(std::uint64_t token) {
    std::erase_if(m_agingRoutines, [token](const auto& entry) { return entry.first == token; });
}

// Runs across frames: the first cabinet ages at once, each further one a frame later, and the
// notice goes out on the frame after the last. The keys are taken up front and looked up again
// each frame, so the walk never holds a reference into the map across a wait.
Engine::Scene::Routine CabinetManager::AgeCabinets(std::int32_t days, std::uint64_t token) {
    std::vector<std::int32_t> keys;
    for (const auto& entry : Data->Cabinets)
        keys.push_back(entry.first);

    for (std::int32_t key : keys) {
        if (Cabinet* cabinet = Data->Cabinets.Find(key)) {
            m_history.Record(*cabinet);
            cabinet->TimePassed(days);
            m_history.Record(*cabinet);
        }
        co_await Engine::Scene::NextFrame{};
    }

    std::string text;
    std::vector<Engine::Core::Phrase> lines;
    for (std::int32_t key : keys) {
        if (const Cabinet* cabinet = Data->Cabinets.Find(key)) {
            text += cabinet->TimePassedMessage;
            lines.insert(lines.end(), cabinet->TimePassedLines.begin(), cabinet->TimePassedLines.end());
        }
        text += '\n';
        lines.emplace_back(); // the blank line after each cabinet's colonies
    }
    ForgetRoutine(token);
    if (IsBlank(text)) co_return;
    GameEntry::Event->Fire(this, Game::Event::NoticePopupEventArgs::Creat(Engine::Core::TextKey("蚂蚁变化"),
                                                                          text, std::move(lines)));
}

// Only this manager's own routines: the host runs other functions' routines too. A host that is
// no longer the game's has already taken its routines down with it.
void CabinetManager::StopRoutines() {
    if (m_routineHost != nullptr && m_routineHost == GameEntry::Function) {
        // Stopping may destroy a frame whose last step is still to come; copy the list first.
        const auto running = m_agingRoutines;
        for (const auto& entry : running)
            m_routineHost->StopRoutine(entry.second);
    }
    m_agingRoutines.clear();
    m_routineHost = nullptr;
}

// The warehouse handles the event first and decides: only a colony it really gave up, with one
// box of the chosen type, enters the cabinet. A refusal was already told by the warehouse.
void CabinetManager::OnPlaceAnt(Engine::Event::Sender, Game::Event::PlaceAntEventArgs& e) {
    if (!e.Info) return;
    const auto* inventory =
        GameEntry::Function ? GameEntry::Function->FindFunction<Inventory::InventoryManager>() : nullptr;
    if (inventory == nullptr || !inventory->GaveUpForPlacement(e)) return;
    PlaceAnt(*e.Info, e.CabinetIndex, e.BreedingBoxTypeId);
}

void CabinetManager::OnStorageAnt(Engine::Event::Sender, Game::Event::StorageAntEventArgs& e) {
    StorageAnt(e.SerialId, e.CabinetIndex);
}

void CabinetManager::OnPackAnt(Engine::Event::Sender, Game::Event::PackAntEventArgs& e) {
    if (!e.Info) return;
    PackAnt(e.Info->SerialId, e.CabinetIndex);
}

void CabinetManager::OnTimePassed(Engine::Event::Sender, Game::Event::TimePassedEventArgs& e) {
    TimePassed(e.Days);
}

void CabinetManager::OnReplaceAntBox(Engine::Event::Sender, Game::Event::ReplaceAntBoxEventArgs& e) {
    ReplaceAntBox(e.SerialID, e.CabinetIndex, e.BreedingBoxTypeId);
}

} // namespace Game::GameFunction::Cabinet
