// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colony list of the cabinet screen: one row per colony of one cabinet, in the cabinet's
// order, 0.01 s of game time apart. While shown it hides the row of a colony that is stored or
// packed. The list's user data is the cabinet's index; the cabinet is looked up at every row, and
// the list follows the cabinet's colonies when they change under it (while it fills or later: a
// colony placed, stored, packed or aged), ending with exactly the colonies held, in order.
#include <cstdint>
#include <vector>

#include "Engine/Event/EventService.h"
#include "Game/UI/UIForm/Cabinet/Ant/AntItem.h"
#include "Game/UI/UILogic/UIItemManager.h"

namespace Game::Event {
class PackAntEventArgs;
class StorageAntEventArgs;
} // namespace Game::Event

namespace Game::UI {

class AntItemManager : public Engine::Scene::ComponentT<AntItemManager, UIItemManager<AntItem>> {
  public:
    static constexpr float RowInterval = 0.01f;

    Engine::Scene::Routine ShowList(UserData userData) override;
    void OnPackAnt(Engine::Event::Sender sender, Game::Event::PackAntEventArgs& e);
    void OnStorageAnt(Engine::Event::Sender sender, Game::Event::StorageAntEventArgs& e);
    // Takes away the first row of that cabinet's colony with that serial number.
    void RemoveItem(std::int32_t cabinetIndex, std::int32_t serialId);
    // The colonies the list shows, in order (rows in view or not).
    const std::vector<GameFunction::Ant::Ant>& Rows() const { return m_rows; }

    void OnCloned(const Engine::Scene::CloneMap& map) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool m_subscribed = false;
    std::vector<GameFunction::Ant::Ant> m_rows;
};

} // namespace Game::UI
