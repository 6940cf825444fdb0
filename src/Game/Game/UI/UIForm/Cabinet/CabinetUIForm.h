#pragma once
// The cabinet screen: the cabinet's number as its title and one row per colony in it. It is
// opened with the cabinet's index (a cabinet handed over directly is reduced to its index) and
// looks the cabinet up whenever it acts. The list fills on the form, so closing stops it.
//
// Layout: "nameText" (label), "detailText", "detailBtButton", "lastButton", "nextButton" (laid
// out, not wired: the game has no paging between cabinets), an AntItemManager below the form,
// and optionally "EmptyText", shown while the cabinet holds no colony.
#include <cstdint>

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
    void Next() {}
    void Last() {}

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

    Engine::UI::Label* nameText = nullptr;
    std::int32_t m_cabinetIndex = -1;
    Engine::Scene::RoutineId m_listRoutine = 0;
};

} // namespace Game::UI
