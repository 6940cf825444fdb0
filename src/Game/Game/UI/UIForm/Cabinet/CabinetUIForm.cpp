// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/Cabinet/CabinetUIForm.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/Cabinet/Cabinet.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/UI/UIForm/Cabinet/Ant/AntItemManager.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {
namespace {

// Shows one cabinet at a time, with its number, its colony list and buttons to the cabinets beside
// it. The user data given on opening may be an index or a cabinet pointer; anything else, or a
// null pointer, becomes -1. Opening and paging both end in ShowCabinet, which stores the index and
// refreshes the parts from it. The form keeps only that index and looks the cabinet up whenever it
// is needed.
std::int32_t CabinetIndexOf(const Engine::Framework::UserData& userData) {
    if (const auto* index = std::any_cast<std::int32_t>(&userData)) return *index;
    if (const auto* cabinet = std::any_cast<GameFunction::Cabinet::Cabinet*>(&userData))
        return *cabinet ? (*cabinet)->Index() : -1;
    return -1;
}

} // namespace

void CabinetUIForm::OnInit(const UserData& userData) {
    BaseUILogic::OnInit(userData);
    m_emptyHint = FindNode("EmptyText");
    nameText = FindField<Engine::UI::Label>("nameText");
    detailText = FindField<Engine::UI::Label>("detailText");
    detailBtButton = FindField<Engine::UI::Button>("detailBtButton");
    lastButton = FindField<Engine::UI::Button>("lastButton");
    nextButton = FindField<Engine::UI::Button>("nextButton");
    ItemManager = Object()->GetComponentInChildren<AntItemManager>(true);
}

void CabinetUIForm::OnOpen(const UserData& userData) {
    BaseUILogic::OnOpen(userData);
    for (auto [button, action] :
         {std::pair{lastButton, &CabinetUIForm::Last}, std::pair{nextButton, &CabinetUIForm::Next}}) {
        if (!button) continue;
        // The form can be opened more than once; without clearing, a second opening would make one
        // press page two cabinets on.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, action = action] { (this->*action)(); });
    }
    ShowCabinet(CabinetIndexOf(userData));
}

void CabinetUIForm::ShowCabinet(std::int32_t cabinetIndex) {
    // Stored first, because the paging buttons, the hint and the list below all read it.
    m_cabinetIndex = cabinetIndex;
    if (nameText) nameText->SetText(std::to_string(m_cabinetIndex));
    ShowPagingButton(lastButton, -1);
    ShowPagingButton(nextButton, 1);
    ShowEmptyHint();
    ShowList();
}

void CabinetUIForm::ShowPagingButton(Engine::UI::Button* button, int step) {
    if (!button) return;
    const std::optional<std::int32_t> to = Neighbour(m_cabinetIndex, step);
    // At either end of the order there is no neighbour, so the button is hidden instead of leading
    // nowhere.
    button->Object()->SetActive(to.has_value());
    if (!to) return;
    Extension::UIExtension::SetButtonLabel(button, step < 0 ? LastLabel(*to) : NextLabel(*to));
}

void CabinetUIForm::Next() {
    if (auto to = Neighbour(m_cabinetIndex, 1)) ShowCabinet(*to);
}

void CabinetUIForm::Last() {
    if (auto to = Neighbour(m_cabinetIndex, -1)) ShowCabinet(*to);
}

// Steps through the order of the cabinets' keys instead of adding to the index, so gaps in the
// numbers do no harm. With keys 1, 3, 7 and cabinet 3 shown, step 1 gives 7 and step -1 gives 1;
// from 7, step 1 reaches position 3, past the end, and gives nothing. An unknown index has no
// neighbours.
std::optional<std::int32_t> CabinetUIForm::Neighbour(std::int32_t cabinetIndex, int step) {
    auto* functions = Base::GameEntry::Function;
    auto* cabinets = functions ? functions->FindFunction<GameFunction::Cabinet::CabinetManager>() : nullptr;
    if (!cabinets || !cabinets->Data) return std::nullopt;
    const std::vector<std::int32_t> order = cabinets->Cabinets().Keys();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] != cabinetIndex) continue;
        // Signed on purpose: position 0 with step -1 must become -1 for the range check, where an
        // unsigned value would wrap round.
        const auto at = static_cast<std::ptrdiff_t>(i) + step;
        if (at < 0 || at >= static_cast<std::ptrdiff_t>(order.size())) return std::nullopt;
        return order[static_cast<std::size_t>(at)];
    }
    return std::nullopt;
}

void CabinetUIForm::OnClose(bool isShutdown, const UserData& userData) {
    BaseUILogic::OnClose(isShutdown, userData);
    // 0 means no fill is running, so the next opening does not try to stop a routine from this
    // one.
    m_listRoutine = 0;
}

void CabinetUIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    BaseUILogic::OnUpdate(elapseSeconds, realElapseSeconds);
    // Checked at each update because colonies can come and go while the form stays on the same
    // cabinet.
    ShowEmptyHint();
}

void CabinetUIForm::ShowEmptyHint() {
    if (!m_emptyHint) return;
    const GameFunction::Cabinet::Cabinet* shown = cabinet();
    // A cabinet that cannot be found counts as empty too.
    const bool empty = !shown || shown->Ants.empty();
    // Switches the node only when its state differs, since this runs at every update.
    if (m_emptyHint->ActiveSelf() != empty) m_emptyHint->SetActive(empty);
}

// Null when no cabinet has the index, as with -1; callers must check.
GameFunction::Cabinet::Cabinet* CabinetUIForm::cabinet() const {
    return ColonyLookup::FindCabinet(m_cabinetIndex);
}

// A fill still running from before (a reopening) stops first, so no colony is listed twice.
void CabinetUIForm::ShowList() {
    if (!ItemManager) return;
    if (m_listRoutine) StopRoutine(m_listRoutine);
    // The index must arrive as a std::int32_t, the type the manager's ShowList casts to; another
    // integer type would leave the list unfilled.
    m_listRoutine = StartRoutine(ItemManager->ShowList(m_cabinetIndex));
}

} // namespace Game::UI
