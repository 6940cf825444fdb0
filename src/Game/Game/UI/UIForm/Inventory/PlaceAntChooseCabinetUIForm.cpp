// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Inventory/PlaceAntChooseCabinetUIForm.h"

#include <any>
#include <string>

#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/UI/Button.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/UI/UIForm/Inventory/PlaceAntChooseBreedingBoxUIForm.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {

using Extension::UIExtension;

// Lets the player pick a cabinet and passes the placement on to the box choice. OnOpen takes the
// shared placement info from the user data, and the index of the active option is written into it
// on Next or on closing. The box screen receives the same pointer, not a copy, so both screens
// fill in one placement.
void PlaceAntChooseCabinetUIForm::OnInit(const UserData& userData) {
    ChooseUIForm::OnInit(userData);
    NextButton = FindField<Engine::UI::Button>("NextButton");
}

void PlaceAntChooseCabinetUIForm::OnOpen(const UserData& userData) {
    ChooseUIForm::OnOpen(userData);
    const auto* info = std::any_cast<PlaceAntInfoPtr>(&userData);
    // User data of another type, or a null pointer, gives fresh info, so Info is set whenever the
    // options are built.
    Info = info && *info ? *info : std::make_shared<PlaceAntInfo>();
    ShowAllToggle();
    if (NextButton) {
        NextButton->onClick.RemoveAllListeners();
        NextButton->onClick.AddListener([this] { OpenChooseBreedingBoxUI(); });
    }
}

void PlaceAntChooseCabinetUIForm::ShowAllToggle() {
    HideAllToggle();
    auto* functions = Base::GameEntry::Function;
    auto* cabinets = functions ? functions->GetFunction<GameFunction::Cabinet::CabinetManager>() : nullptr;
    // The order of the tests matters: the cabinets are asked for only once the manager and its
    // Data are known to exist.
    const bool none = !cabinets || !cabinets->Data || cabinets->Cabinets().Count() == 0;
    ShowEmptyHint(none);
    if (none) return;
    for (const auto& [key, cabinet] : cabinets->Cabinets()) {
        (void)key;
        // The index serves as both label and user id: cabinet 2 reads "柜子2" and comes back as 2
        // from the active toggle.
        AddOption(Engine::Framework::Language::Tr("柜子{0}", {std::to_string(cabinet.Index())}),
                  cabinet.Index(), cabinet.Index() == Info->CabinetIndex);
    }
}

void PlaceAntChooseCabinetUIForm::OpenChooseBreedingBoxUI() {
    const std::optional<int> chosen = GetActiveToggleUserId();
    if (!chosen) return;
    // Stored before the box screen opens, since that screen reads the cabinet from Info when it
    // places.
    Info->CabinetIndex = *chosen;
    if (auto* ui = Base::GameEntry::UI)
        UIExtension::OpenUIForm<PlaceAntChooseBreedingBoxUIForm>(*ui, Info, "Dialog");
}

void PlaceAntChooseCabinetUIForm::OnClose(bool isShutdown, const UserData& userData) {
    ChooseUIForm::OnClose(isShutdown, userData);
    if (const std::optional<int> chosen = GetActiveToggleUserId(); chosen && Info)
        Info->CabinetIndex = *chosen;
}

} // namespace Game::UI
