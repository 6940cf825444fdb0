// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Collection/BlockItemManager.h"

#include "Game/Base/GameEntry.h"
#include "Game/Event/Collection/BlockChangedEventArgs.h"
#include "Game/Game/Sweep/SweepGame.h"

namespace Game::UI {

// Fills the list with one row per board cell and redraws single rows when a cell changes. The base
// list resets first, then each row is bound to a cell inside the caller's grid, so that grid must
// outlive the rows. A wrong payload type or a null grid leaves the list empty. Change events
// arrive only between OnEnable and OnDisable.
Engine::Scene::Routine BlockItemManager::ShowList(UserData userData) {
    co_await UIItemManager::ShowList(userData);
    const auto* grid = std::any_cast<const Sweep::SweepGame::Grid*>(&userData);
    if (!grid || !*grid) co_return;
    for (const auto& column : **grid)
        for (const Sweep::Block& block : column)
            if (BlockItem* row = GetNewItem()) row->SetInfo(&block);
}

void BlockItemManager::ResetBlock(Common::Utils::Vector2Int position) {
    if (!itemRoot) return;
    for (const auto& child : itemRoot->Children()) {
        if (!child->ActiveSelf()) continue;
        BlockItem* row = child->GetComponent<BlockItem>();
        // The template row also sits under itemRoot, so it is excluded.
        if (row && row != itemTemp && row->Shown() && row->Position() == position) row->ResetUI();
    }
}

void BlockItemManager::OnBlockChangedEvent(Engine::Event::Sender, Game::Event::BlockChangedEventArgs& e) {
    ResetBlock(e.Position);
}

void BlockItemManager::OnEnable() {
    UIItemManager::OnEnable();
    m_events = Base::GameEntry::Event;
    if (m_events) m_events->Subscribe(this, &BlockItemManager::OnBlockChangedEvent);
}

void BlockItemManager::OnDisable() {
    if (m_events) m_events->Unsubscribe(this, &BlockItemManager::OnBlockChangedEvent);
    m_events = nullptr;
    UIItemManager::OnDisable();
}

void BlockItemManager::OnCloned(const Engine::Scene::CloneMap& map) {
    UIItemManager::OnCloned(map);
    // A clone must not carry over the source's service pointer; its own OnEnable sets it when
    // subscribing.
    m_events = nullptr;
}

} // namespace Game::UI
