// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the pick-one screens: a pooled set of options in one toggle group. The layout carries a
// node "toggleGroup" (the group, parent of the options) and below it a template option with a
// ToggleHelper: the node "toggleItem", or else the group's first ToggleHelper (so a layout may name
// its options after what they are). As with list rows, an option taken from the pool moves to the
// end of the group's children, so options always show in the order they were added.
#include <optional>
#include <string>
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
    // One option from the pool: its label, the value it stands for, and whether it starts on.
    ToggleHelper* AddOption(const std::string& name, int userId, bool on);
    // Shows the layout's "EmptyText" node, if it has one, when a showing has no option at all.
    void ShowEmptyHint(bool empty);
    virtual void ShowAllToggle() { HideAllToggle(); }

    Engine::UI::ToggleGroup* toggleGroup = nullptr;
    ToggleHelper* toggleItem = nullptr;

  private:
    void PushItem(ToggleHelper* toggle);
    ToggleHelper* PopItem();

    std::vector<ToggleHelper*> Helpers;
};

} // namespace Game::UI
