// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Cabinet/ReplaceAntBoxUIForm.h"

#include <any>

#include "Engine/Event/EventService.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/ReplaceAntBoxEventArgs.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"

namespace Game::UI {

// Lets the player choose another box for one colony and passes the choice on as an event. OnInit
// finds the nodes, OnOpen takes a copy of the colony, fills the options and wires the button, and
// ReplaceBox reads the choice, fires the event and closes. The copy supplies the identity and the
// first display, while the box type is read again from the cabinet at the moment of replacing.
void ReplaceAntBoxUIForm::OnInit(const UserData& userData) {
    ChooseUIForm::OnInit(userData);
    ReplaceButton = FindField<Engine::UI::Button>("ReplaceButton");
    CurrentText = FindField<Engine::UI::Label>("CurrentText");
}

void ReplaceAntBoxUIForm::OnOpen(const UserData& userData) {
    ChooseUIForm::OnOpen(userData);
    // The pointer form of any_cast gives null for any other content instead of throwing. The empty
    // Ant then replaces whatever colony an earlier opening left behind.
    if (const auto* colony = std::any_cast<GameFunction::Ant::Ant>(&userData))
        ant = *colony;
    else
        ant = GameFunction::Ant::Ant{};
    ShowAllToggle();
    if (ReplaceButton) {
        // Listeners are cleared first because each opening adds one; otherwise one click would run
        // ReplaceBox several times.
        ReplaceButton->onClick.RemoveAllListeners();
        ReplaceButton->onClick.AddListener([this] { ReplaceBox(); });
    }
}

void ReplaceAntBoxUIForm::ShowAllToggle() {
    HideAllToggle();
    const std::vector<BreedingBoxOption> options = ColonyLookup::FittingBoxes(ant.Info);
    ShowEmptyHint(options.empty());
    for (const BreedingBoxOption& option : options)
        AddOption(option.Name, option.TypeId, option.TypeId == ant.BreedingBoxTypeId);
    // The current box stands in the cabinet, so it is seldom among the options: the screen names
    // it, and no other option starts on, so 更换 moves nothing until the player picks one.
    if (CurrentText)
        CurrentText->SetText(Engine::Framework::Language::Tr(CurrentPrefix) +
                             ColonyLookup::BoxName(ant.BreedingBoxTypeId));
}

void ReplaceAntBoxUIForm::ReplaceBox() {
    const std::optional<int> chosen = GetActiveToggleUserId();
    // With no option on, the screen stays open.
    if (!chosen) return;
    const GameFunction::Ant::Ant* live = ColonyLookup::FindColony(ant.CabinetIndex, ant.SerialId());
    // The colony may have changed boxes since the screen opened, so its present type decides
    // whether there is anything to swap. If it is no longer found, the copy's type is used.
    const std::int32_t current = live ? live->BreedingBoxTypeId : ant.BreedingBoxTypeId;
    if (*chosen != current)
        if (auto* events = Base::GameEntry::Event)
            events->Fire(
                this, Game::Event::ReplaceAntBoxEventArgs::Creat(ant.SerialId(), ant.CabinetIndex, *chosen));
    Close();
}

} // namespace Game::UI
