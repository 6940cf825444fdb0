// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Inventory/PlaceAntChooseBreedingBoxUIForm.h"

#include <any>

#include "Engine/Event/EventService.h"
#include "Engine/UI/Button.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/PlaceAntEventArgs.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"
#include "Game/UI/UIForm/Inventory/PlaceAntChooseCabinetUIForm.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {

using Extension::UIExtension;

// Lets the player pick a box type and turns the pick into a placement event. OnOpen takes the
// shared placement info from the user data, lists the options and wires the button; placing or
// closing writes the pick back into that same object, so its other holders see it. Each option
// carries its box type id as user id, which is what comes back from the active toggle.
void PlaceAntChooseBreedingBoxUIForm::OnInit(const UserData& userData) {
    ChooseUIForm::OnInit(userData);
    PlaceButton = FindField<Engine::UI::Button>("PlaceButton");
}

void PlaceAntChooseBreedingBoxUIForm::OnOpen(const UserData& userData) {
    ChooseUIForm::OnOpen(userData);
    const auto* info = std::any_cast<PlaceAntInfoPtr>(&userData);
    // A missing or null pointer is replaced by fresh info, so the methods below may use Info
    // unchecked once the form has opened.
    Info = info && *info ? *info : std::make_shared<PlaceAntInfo>();
    ShowAllToggle();
    if (PlaceButton) {
        // Each opening adds a listener, so the old ones go first; otherwise the second opening
        // would place twice on one click.
        PlaceButton->onClick.RemoveAllListeners();
        PlaceButton->onClick.AddListener([this] { PlaceAnt(); });
    }
}

void PlaceAntChooseBreedingBoxUIForm::ShowAllToggle() {
    HideAllToggle();
    const std::vector<BreedingBoxOption> options = ColonyLookup::FittingBoxes(Info->AntInfo);
    ShowEmptyHint(options.empty());
    for (const BreedingBoxOption& option : options)
        AddOption(option.Name, option.TypeId, option.TypeId == Info->BreedingBoxTypeId);
}

void PlaceAntChooseBreedingBoxUIForm::PlaceAnt() {
    const std::optional<int> chosen = GetActiveToggleUserId();
    // With no option on, nothing is fired and the screen stays open.
    if (!chosen) return;
    Info->BreedingBoxTypeId = *chosen;
    if (auto* events = Base::GameEntry::Event)
        events->Fire(this, Game::Event::PlaceAntEventArgs::Creat(Info->AntInfo, Info->CabinetIndex,
                                                                 Info->BreedingBoxTypeId));
    Close();
    if (auto* ui = Base::GameEntry::UI) {
        UIExtension::CloseUIForm<PlaceAntChooseCabinetUIForm>(*ui);
        UIExtension::CloseUIForm<PlaceAntChooseBreedingBoxUIForm>(*ui);
    }
}

void PlaceAntChooseBreedingBoxUIForm::OnClose(bool isShutdown, const UserData& userData) {
    ChooseUIForm::OnClose(isShutdown, userData);
    // With no option on, the type chosen earlier stays. Info is null until the first opening.
    if (const std::optional<int> chosen = GetActiveToggleUserId(); chosen && Info)
        Info->BreedingBoxTypeId = *chosen;
}

} // namespace Game::UI
