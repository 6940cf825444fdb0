// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Cabinet/Ant/AntItemManager.h"

#include <any>
#include <vector>

#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/PackAntEventArgs.h"
#include "Game/Event/Ant/StorageAntEventArgs.h"
#include "Game/GameFunction/Cabinet/Cabinet.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"

namespace Game::UI {
namespace {

std::vector<std::int32_t> SerialsOf(const GameFunction::Cabinet::Cabinet& cabinet) {
    std::vector<std::int32_t> serials;
    serials.reserve(cabinet.Ants.size());
    for (const auto& ant : cabinet.Ants)
        serials.push_back(ant.SerialId());
    return serials;
}

} // namespace

void AntItemManager::OnEnable() {
    UIItemManager::OnEnable();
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
    const auto* index = std::any_cast<std::int32_t>(&userData);
    const GameFunction::Cabinet::Cabinet* cabinet = index ? ColonyLookup::FindCabinet(*index) : nullptr;
    if (!cabinet) co_return;
    const std::vector<std::int32_t> listed = SerialsOf(*cabinet);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        cabinet = ColonyLookup::FindCabinet(*index);
        if (!cabinet || SerialsOf(*cabinet) != listed) co_return;
        if (AntItem* row = GetNewItem()) row->SetInfo(cabinet->Ants[i]);
        co_await Engine::Scene::WaitSeconds{RowInterval};
    }
}

void AntItemManager::OnPackAnt(Engine::Event::Sender, Game::Event::PackAntEventArgs& e) {
    if (e.Info) RemoveItem(e.CabinetIndex, e.Info->SerialId);
}

void AntItemManager::OnStorageAnt(Engine::Event::Sender, Game::Event::StorageAntEventArgs& e) {
    RemoveItem(e.CabinetIndex, e.SerialId);
}

void AntItemManager::RemoveItem(std::int32_t cabinetIndex, std::int32_t serialId) {
    if (!itemRoot) return;
    for (const auto& child : itemRoot->Children()) {
        if (!child->ActiveSelf()) continue;
        AntItem* row = child->GetComponent<AntItem>();
        if (!row || row == itemTemp) continue;
        if (row->ant.CabinetIndex == cabinetIndex && row->SerialId() == serialId) {
            child->SetActive(false);
            return;
        }
    }
}

} // namespace Game::UI
