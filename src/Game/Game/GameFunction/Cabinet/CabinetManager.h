// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three cabinets of the house. Handles the player's placing, storing, packing and re-boxing
// of colonies, and ages every cabinet when a week passes: one cabinet per frame on the game
// functions' routine host, then the "蚂蚁变化" notice with what changed.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Dictionary.h"
#include "Engine/Event/EventService.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Scene/RoutineScheduler.h"
#include "Game/GameFunction/Ant/AntInfo.h"
#include "Game/GameFunction/Cabinet/CabinetManagerData.h"
#include "Game/GameFunction/Cabinet/ColonyHistory.h"
#include "Game/GameFunction/GameFunction.h"

namespace Game::Event {
class PlaceAntEventArgs;
class StorageAntEventArgs;
class PackAntEventArgs;
class TimePassedEventArgs;
class ReplaceAntBoxEventArgs;
} // namespace Game::Event

namespace Game::GameFunction {
class GameFunctionManager;
}

namespace Game::GameFunction::Cabinet {

class CabinetManager final : public GameFunction<CabinetManagerData> {
  public:
    CabinetManager() = default;
    // Unsubscribes and stops the aging routines, also when destroyed without Clear.
    ~CabinetManager() override;

    std::string Name() const override { return "CabinetManager"; }

    void Init() override;
    // A loaded game counts on above every colony its save holds (the market and the warehouse
    // are loaded before the cabinets): an older save's counter may be behind them.
    void Load() override;
    // Also stops the aging routines still walking this manager's cabinets.
    void Clear() override;
    void FirstInit() override;
    // Also hands the colonies' history to the settings store, beside the saved texts.
    std::optional<std::string> Save() override;

    // The weeks the colonies have lived in the cabinets, as far as they are known.
    const ColonyHistory& History() const { return m_history; }

    Engine::Core::Dictionary<std::int32_t, Cabinet>& Cabinets() { return Data->Cabinets; }

    // Numbers the colony when it has no number or one its cabinet already holds, then adds it.
    // The warehouse side is OnPlaceAnt's: this adds the colony whatever the warehouse holds.
    void PlaceAnt(Ant::AntInfo info, std::int32_t cabinetIndex, std::int32_t breedingBoxId);
    // Each refuses (error line and notice, nothing moves) when the colony is not in the cabinet;
    // a box change also when the warehouse holds no box of the new type.
    void StorageAnt(std::int32_t antSerialId, std::int32_t cabinetIndex);
    void PackAnt(std::int32_t antSerialId, std::int32_t cabinetIndex);
    void ReplaceAntBox(std::int32_t serialId, std::int32_t cabinetIndex, std::int32_t breedingBoxTypeId);
    // Starts the aging routine.
    void TimePassed(std::int32_t days);

    void OnPlaceAnt(Engine::Event::Sender sender, Game::Event::PlaceAntEventArgs& e);
    void OnStorageAnt(Engine::Event::Sender sender, Game::Event::StorageAntEventArgs& e);
    void OnPackAnt(Engine::Event::Sender sender, Game::Event::PackAntEventArgs& e);
    void OnTimePassed(Engine::Event::Sender sender, Game::Event::TimePassedEventArgs& e);
    void OnReplaceAntBox(Engine::Event::Sender sender, Game::Event::ReplaceAntBoxEventArgs& e);

  private:
    void Subscribe();
    void Unsubscribe();
    Cabinet* Find(std::int32_t cabinetIndex);
    // Tells the player and the log that no colony with that number is in that cabinet (or that
    // the cabinet does not exist).
    enum class Action { Store, Pack, Rebox };
    struct ActionTexts;
    static const ActionTexts& TextsOf(Action action);
    void RefuseMissing(Action action, std::int32_t serialId, std::int32_t cabinetIndex, bool cabinetExists);
    Engine::Scene::Routine AgeCabinets(std::int32_t days, std::uint64_t token);
    void ForgetRoutine(std::uint64_t token);
    void StopRoutines();

    // The aging routines still running on the game functions' host, by the token each routine
    // was started with (it forgets itself when done).
    Game::GameFunction::GameFunctionManager* m_routineHost = nullptr;
    std::vector<std::pair<std::uint64_t, Engine::Scene::RoutineId>> m_agingRoutines;
    std::uint64_t m_agingCount = 0;
    bool m_subscribed = false;
    ColonyHistory m_history;
};

} // namespace Game::GameFunction::Cabinet
