// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cells of the sweep board: one row per cell, x-major (every cell of x = 0 first), all in the
// frame after the list is reset; while its object is active a changed cell is redrawn when
// BlockChangedEventArgs is delivered.
#include "Common/Utils/Runtime/Vectors.h"
#include "Engine/Event/EventService.h"
#include "Game/UI/UIForm/Collection/BlockItem.h"
#include "Game/UI/UILogic/UIItemManager.h"

namespace Game::Event {
class BlockChangedEventArgs;
}

namespace Game::UI {

class BlockItemManager : public Engine::Scene::ComponentT<BlockItemManager, UIItemManager<BlockItem>> {
  public:
    // `userData` is a `const Sweep::SweepGame::Grid*`, the board's cells.
    Engine::Scene::Routine ShowList(UserData userData) override;
    void ResetBlock(Common::Utils::Vector2Int position);
    void OnBlockChangedEvent(Engine::Event::Sender sender, Game::Event::BlockChangedEventArgs& e);

    void OnCloned(const Engine::Scene::CloneMap& map) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Engine::Event::EventService* m_events = nullptr;
};

} // namespace Game::UI
