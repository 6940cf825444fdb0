// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warehouse screen: a colony tab and a box tab. It always opens on the colony tab, closes the
// bottom bar while open (no week passes meanwhile) and opens it again when it closes. Each tab
// change rebuilds the tab on view from the warehouse; a fill still running from before is stopped
// first, so quick switching never lists an element twice.
//
// Layout: "AntToggle" (the colony tab's toggle; off means the box tab), "BreedingBoxTab" (the box
// tab's toggle in the same group), an AntInventoryItemManager and a BreedingBoxInventoryItemManager,
// and optionally "EmptyText", shown while the warehouse holds nothing of the tab on view.
#include "Engine/Scene/RoutineScheduler.h"
#include "Game/UI/UILogic/BaseUILogic.h"

namespace Engine::UI {
class Toggle;
}
namespace Game::GameFunction::Inventory {
class InventoryManager;
}

namespace Game::UI {

class AntInventoryItemManager;
class BreedingBoxInventoryItemManager;

class InventoryUIForm : public BaseUILogic {
  public:
    static constexpr const char* TypeName = "InventoryUIForm";

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnToggleChange(bool value);
    void ShowAnt();
    void ShowBreedingBox();

    Engine::UI::Toggle* AntToggle = nullptr;
    Engine::UI::Toggle* BreedingBoxTab = nullptr;
    AntInventoryItemManager* antInventoryItemManager = nullptr;
    BreedingBoxInventoryItemManager* breedingBoxInventoryItemManager = nullptr;

  private:
    Engine::Scene::GameObject* m_emptyHint = nullptr;
    void StopFill();
    bool TabIsEmpty() const;

    GameFunction::Inventory::InventoryManager* m_manager = nullptr;
    Engine::Scene::RoutineId m_fill = 0;
};

} // namespace Game::UI
