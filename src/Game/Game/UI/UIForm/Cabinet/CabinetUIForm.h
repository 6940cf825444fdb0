// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cabinet screen: the cabinet's number as its title and one row per colony in it. It is
// opened with the cabinet's index (a cabinet handed over directly is reduced to its index) and
// looks the cabinet up whenever it acts. The list fills on the form, so closing stops it.
//
// "lastButton" and "nextButton" page to the cabinet before and after this one in the cabinets'
// order, each naming the cabinet it leads to; at the first or last cabinet that button is hidden.
//
// Layout: "nameText" (label), "detailText", "detailBtButton" (laid out, not wired), "lastButton",
// "nextButton" (each with a "Text" label), an AntItemManager below the form, and optionally
// "EmptyText", shown while the cabinet holds no colony.
#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Scene/RoutineScheduler.h"
#include "Game/UI/UILogic/BaseUILogic.h"

namespace Engine::UI {
class Label;
class Button;
} // namespace Engine::UI

namespace Game::GameFunction::Cabinet {
class Cabinet;
}

namespace Game::UI {

class AntItemManager;

class CabinetUIForm : public BaseUILogic {
  public:
    static constexpr const char* TypeName = "CabinetUIForm";

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void ShowList();
    // Shows the cabinet after / before this one in place: its title, its rows, its neighbours.
    void Next();
    void Last();
    // The index of the cabinet `step` places from `cabinetIndex` in the cabinets' order, if any.
    static std::optional<std::int32_t> Neighbour(std::int32_t cabinetIndex, int step);
    // What a paging button says for the cabinet it leads to.
    static std::string LastLabel(std::int32_t cabinetIndex) {
        return Engine::Framework::Language::Tr("< 柜子{0}", {std::to_string(cabinetIndex)});
    }
    static std::string NextLabel(std::int32_t cabinetIndex) {
        return Engine::Framework::Language::Tr("柜子{0} >", {std::to_string(cabinetIndex)});
    }

    std::int32_t CabinetIndex() const { return m_cabinetIndex; }
    // The cabinet shown, looked up now; null once it no longer exists.
    GameFunction::Cabinet::Cabinet* cabinet() const;

    Engine::UI::Label* detailText = nullptr;
    Engine::UI::Button* detailBtButton = nullptr;
    Engine::UI::Button* lastButton = nullptr;
    Engine::UI::Button* nextButton = nullptr;
    AntItemManager* ItemManager = nullptr;

  private:
    Engine::Scene::GameObject* m_emptyHint = nullptr;
    void ShowEmptyHint();
    void ShowCabinet(std::int32_t cabinetIndex);
    void ShowPagingButton(Engine::UI::Button* button, int step);

    Engine::UI::Label* nameText = nullptr;
    std::int32_t m_cabinetIndex = -1;
    Engine::Scene::RoutineId m_listRoutine = 0;
};

} // namespace Game::UI
