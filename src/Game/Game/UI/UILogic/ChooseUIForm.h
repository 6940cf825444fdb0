#pragma once
// Base of the pick-one screens: a pooled set of options in one toggle group. The layout carries a
// node "toggleGroup" (the group, parent of the options) and below it a template option
// "toggleItem" with a ToggleHelper. Unlike list rows, an option taken from the pool keeps its place
// among the group's children; only new copies go to the end.
#include <optional>
#include <vector>

#include "Game/UI/UILogic/BaseUILogic.h"

namespace Engine::UI {
class ToggleGroup;
}

namespace Game::UI {

class ToggleHelper;

class ChooseUIForm : public BaseUILogic {
  public:
    void OnInit(const UserData& userData) override;

    std::size_t PooledCount() const { return Helpers.size(); }

  protected:
    void HideAllToggle();
    ToggleHelper* GetNewToggle();
    std::optional<int> GetActiveToggleUserId() const;
    virtual void ShowAllToggle() { HideAllToggle(); }

    Engine::UI::ToggleGroup* toggleGroup = nullptr;
    ToggleHelper* toggleItem = nullptr;

  private:
    void PushItem(ToggleHelper* toggle);
    ToggleHelper* PopItem();

    std::vector<ToggleHelper*> Helpers;
};

} // namespace Game::UI
