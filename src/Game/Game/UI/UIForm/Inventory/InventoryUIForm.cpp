// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Inventory/InventoryUIForm.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Toggle.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/UI/UIForm/BottomUIForm.h"
#include "Game/UI/UIForm/Inventory/AntInventoryItemManager.h"
#include "Game/UI/UIForm/Inventory/BreedingBoxInventoryItemManager.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {

using Extension::UIExtension;

// Runs the warehouse window: two tabs, each a list component, of which one is active at a time.
// Opening resets the window to the colony tab, and the colony toggle alone then drives the switch.
// Each switch stops the running fill, deactivates the other list, activates its own and starts
// that list's fill as a routine of this form. Apart from the lists, every update checks the
// warehouse to show or hide the empty hint. The bottom bar is closed while this window is open and
// opened again afterwards.
void InventoryUIForm::OnInit(const UserData& userData) {
    BaseUILogic::OnInit(userData);
    m_emptyHint = FindNode("EmptyText");
    AntToggle = FindField<Engine::UI::Toggle>("AntToggle");
    BreedingBoxTab = FindField<Engine::UI::Toggle>("BreedingBoxTab");
    antInventoryItemManager = Object()->GetComponentInChildren<AntInventoryItemManager>(true);
    breedingBoxInventoryItemManager = Object()->GetComponentInChildren<BreedingBoxInventoryItemManager>(true);
}

// The warehouse is looked up on every opening, not once per form object: a form object outlives
// the game it was made in, and every new game makes its functions anew.
void InventoryUIForm::OnOpen(const UserData& userData) {
    BaseUILogic::OnOpen(userData);
    auto* functions = Base::GameEntry::Function;
    m_manager = functions ? functions->GetFunction<GameFunction::Inventory::InventoryManager>() : nullptr;
    if (auto* ui = Base::GameEntry::UI) UIExtension::CloseUIForm<BottomUIForm>(*ui);
    if (AntToggle) {
        // The form object is reused between openings, so an old listener would otherwise run
        // beside the new one.
        AntToggle->onValueChanged.RemoveAllListeners();
        // Set without notifying, because ShowAnt is called directly below and the fill should
        // start once.
        AntToggle->SetIsOnWithoutNotify(true);
        AntToggle->onValueChanged.AddListener([this](bool value) { OnToggleChange(value); });
    }
    if (BreedingBoxTab) BreedingBoxTab->SetIsOnWithoutNotify(false);
    ShowAnt();
}

void InventoryUIForm::OnClose(bool isShutdown, const UserData& userData) {
    BaseUILogic::OnClose(isShutdown, userData);
    m_fill = 0;
    m_manager = nullptr;
    if (auto* ui = Base::GameEntry::UI) UIExtension::OpenUIForm<BottomUIForm>(*ui, {}, "Default");
}

void InventoryUIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    BaseUILogic::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_emptyHint) {
        const bool empty = TabIsEmpty();
        // Touches the node only when the state differs, since this runs on every update.
        if (m_emptyHint->ActiveSelf() != empty) m_emptyHint->SetActive(empty);
    }
}

// Read from the warehouse itself: the rows follow it, one delivery later.
bool InventoryUIForm::TabIsEmpty() const {
    // Having no warehouse counts as empty, so the hint shows.
    if (!m_manager || !m_manager->Data) return true;
    // A missing toggle is treated as the colony tab, which is also the one shown on opening.
    if (AntToggle && !AntToggle->IsOn()) return m_manager->BreedingBoxMap().Count() == 0;
    // The number of species would not do: a species with an empty list still has its entry, so a
    // single colony has to be found.
    for (const auto& [species, colonies] : m_manager->AntMap()) {
        (void)species;
        if (!colonies.empty()) return false;
    }
    return true;
}

// Turning the colony toggle off is what brings up the boxes; BreedingBoxTab gets no listener here.
void InventoryUIForm::OnToggleChange(bool value) {
    if (value)
        ShowAnt();
    else
        ShowBreedingBox();
}

// Must run before another fill starts, or the earlier one would go on adding rows; m_fill is 0
// when none is known.
void InventoryUIForm::StopFill() {
    if (m_fill) StopRoutine(m_fill);
    m_fill = 0;
}

void InventoryUIForm::ShowAnt() {
    StopFill();
    if (breedingBoxInventoryItemManager) breedingBoxInventoryItemManager->Object()->SetActive(false);
    if (!antInventoryItemManager) return;
    // Activated before the fill starts, so the list is already subscribed to the events when its
    // first rows appear.
    antInventoryItemManager->Object()->SetActive(true);
    m_fill = StartRoutine(antInventoryItemManager->ShowList({}));
}

void InventoryUIForm::ShowBreedingBox() {
    StopFill();
    if (antInventoryItemManager) antInventoryItemManager->Object()->SetActive(false);
    // Without this list the colony tab is still hidden and no fill runs.
    if (!breedingBoxInventoryItemManager) return;
    breedingBoxInventoryItemManager->Object()->SetActive(true);
    m_fill = StartRoutine(breedingBoxInventoryItemManager->ShowList({}));
}

} // namespace Game::UI
