// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Cabinet/Ant/AntItemManager.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/PackAntEventArgs.h"
#include "Game/Event/Ant/StorageAntEventArgs.h"
#include "Game/GameFunction/Cabinet/Cabinet.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"

namespace Game::UI {
namespace {

// Fills and maintains the rows for one cabinet's colonies. ShowList describes the cabinet to
// FollowModel through small functions that look it up by index on each call, so no pointer to it
// is held between them. Separately, the pack and store events, subscribed to while the list is
// enabled, take a row away through RemoveItem. Both paths work on m_rows, the record of the
// colonies shown.
bool SameDetails(const GameFunction::Ant::Ant& a, const GameFunction::Ant::Ant& b) {
    return a.Info == b.Info && a.CabinetIndex == b.CabinetIndex && a.BreedingBoxTypeId == b.BreedingBoxTypeId;
}

} // namespace

void AntItemManager::OnEnable() {
    UIItemManager::OnEnable();
    // The flag keeps a second enabling from subscribing twice, and stays false when there is no
    // event service, so a later enabling can try again.
    if (auto* events = Base::GameEntry::Event; events && !m_subscribed) {
        events->Subscribe(this, &AntItemManager::OnPackAnt);
        events->Subscribe(this, &AntItemManager::OnStorageAnt);
        m_subscribed = true;
    }
}

void AntItemManager::OnDisable() {
    if (auto* events = Base::GameEntry::Event; events && m_subscribed) {
        events->Unsubscribe(this, &AntItemManager::OnPackAnt);
        events->Unsubscribe(this, &AntItemManager::OnStorageAnt);
    }
    // Cleared even when the event service is already gone, so the next enabling subscribes anew.
    m_subscribed = false;
    UIItemManager::OnDisable();
}

// A copy starts unsubscribed: the subscription belongs to the object that made it.
void AntItemManager::OnCloned(const Engine::Scene::CloneMap& map) {
    UIItemManager::OnCloned(map);
    m_subscribed = false;
}

Engine::Scene::Routine AntItemManager::ShowList(UserData userData) {
    co_await UIItemManager::ShowList(userData);
    // The cast needs exactly a std::int32_t; with user data of another type the routine ends here
    // and no model is followed.
    const auto* given = std::any_cast<std::int32_t>(&userData);
    if (!given) co_return;
    const std::int32_t index = *given;
    Model<GameFunction::Ant::Ant> model;
    model.revision = [index] { return ColonyLookup::CabinetRevision(index); };
    model.size = [index]() -> std::size_t {
        const auto* cabinet = ColonyLookup::FindCabinet(index);
        return cabinet ? cabinet->Ants.size() : 0;
    };
    // There is no null check here: a missing cabinet has size 0, so this must be called only with
    // an index below the current size. It returns a copy of the colony.
    model.at = [index](std::size_t i) { return ColonyLookup::FindCabinet(index)->Ants[i]; };
    // A colony is known by its number at its place in the list; its counts and box may change.
    model.match = [](const GameFunction::Ant::Ant& shown, const GameFunction::Ant::Ant& colony) {
        // With serial 4 shown, finding serial 5 in that place gives Other; finding serial 4 of the
        // same species in a different box gives Stale, so the row is kept but out of date.
        if (shown.SerialId() != colony.SerialId() || shown.Info.TypeId != colony.Info.TypeId)
            return RowMatch::Other;
        return SameDetails(shown, colony) ? RowMatch::Same : RowMatch::Stale;
    };
    model.show = [](AntItem& row, const GameFunction::Ant::Ant& colony) { row.SetInfo(colony); };
    co_await FollowModel(std::move(model), &m_rows, RowInterval);
}

void AntItemManager::OnPackAnt(Engine::Event::Sender, Game::Event::PackAntEventArgs& e) {
    if (e.Info) RemoveItem(e.CabinetIndex, e.Info->SerialId);
}

void AntItemManager::OnStorageAnt(Engine::Event::Sender, Game::Event::StorageAntEventArgs& e) {
    RemoveItem(e.CabinetIndex, e.SerialId);
}

void AntItemManager::RemoveItem(std::int32_t cabinetIndex, std::int32_t serialId) {
    auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const GameFunction::Ant::Ant& colony) {
        return colony.CabinetIndex == cabinetIndex && colony.SerialId() == serialId;
    });
    // No match means the colony belongs to another cabinet or its row has already gone, so the
    // event is ignored.
    if (found == m_rows.end()) return;
    // The position is taken before erasing, which invalidates the iterator. RowErased needs it to
    // drop the matching row: with A, B, C shown, removing B passes 1.
    const auto index = static_cast<std::size_t>(found - m_rows.begin());
    m_rows.erase(found);
    RowErased(index);
}

} // namespace Game::UI
