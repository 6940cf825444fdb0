/*
 * Ties a cabinet index to a title, a colony list and a hint for an empty cabinet. OnInit finds the
 * nodes, OnOpen reduces the user data to m_cabinetIndex and starts the list, and OnUpdate keeps
 * the hint in step with the cabinet. The index is the sole link to the cabinet, so it has to be
 * set before the hint or the list is refreshed.
 */
#include "Game/UI/UIForm/Cabinet/CabinetUIForm.h"

#include <any>
#include <string>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Game/GameFunction/Cabinet/Cabinet.h"
#include "Game/UI/UIForm/Cabinet/Ant/AntItemManager.h"
#include "Game/UI/UIForm/Cabinet/ColonyLookup.h"

namespace Game::UI {
namespace {

// Accepts an index or a cabinet pointer. A null pointer or user data of another type gives -1,
// which then also appears as the title.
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
    m_cabinetIndex = CabinetIndexOf(userData);
    if (nameText) nameText->SetText(std::to_string(m_cabinetIndex));
    ShowEmptyHint();
    ShowList();
}

void CabinetUIForm::OnClose(bool isShutdown, const UserData& userData) {
    BaseUILogic::OnClose(isShutdown, userData);
    // Zero means no fill is known, so the next ShowList does not try to stop a routine of the
    // previous opening.
    m_listRoutine = 0;
}

void CabinetUIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    BaseUILogic::OnUpdate(elapseSeconds, realElapseSeconds);
    // Checked per update because colonies can come and go while the screen is open without this
    // form being told.
    ShowEmptyHint();
}

void CabinetUIForm::ShowEmptyHint() {
    if (!m_emptyHint) return;
    const GameFunction::Cabinet::Cabinet* shown = cabinet();
    // A cabinet that cannot be found counts as empty, so the hint appears then too.
    const bool empty = !shown || shown->Ants.empty();
    if (m_emptyHint->ActiveSelf() != empty) m_emptyHint->SetActive(empty);
}

GameFunction::Cabinet::Cabinet* CabinetUIForm::cabinet() const {
    return ColonyLookup::FindCabinet(m_cabinetIndex);
}

// A fill still running from before (a reopening) stops first, so no colony is listed twice.
void CabinetUIForm::ShowList() {
    if (!ItemManager) return;
    if (m_listRoutine) StopRoutine(m_listRoutine);
    // The index must travel as std::int32_t: the list unpacks it with an any_cast to exactly that
    // type and adds no rows for another one.
    m_listRoutine = StartRoutine(ItemManager->ShowList(m_cabinetIndex));
}

} // namespace Game::UI
