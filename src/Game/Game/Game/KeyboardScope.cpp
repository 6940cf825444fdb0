// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Game/KeyboardScope.h"

#include "Engine/Framework/UI/UIComponent.h"
#include "Game/Base/GameEntry.h"
#include "Game/Game/SimpleGame.h"
#include "Game/UI/UILogic/BaseUILogic.h"

namespace Game {

// Builds the scope afresh from the interface groups on each call: a current form in the Dialog
// group becomes the only root, and otherwise the forms of Default and Top are gathered. Without an
// interface service the scope goes back with its default values.
Engine::UI::KeyboardFocus::Scope KeyboardScope::Current() {
    Engine::UI::KeyboardFocus::Scope scope;
    auto* ui = Base::GameEntry::UI;
    if (!ui) return scope;
    if (auto* dialogs = ui->GetUIGroup("Dialog")) {
        if (auto* top = dialogs->CurrentUIForm()) {
            scope.roots.push_back(top->Object());
            // A form whose logic is of another type still becomes the only root, just without a
            // preferred control.
            if (auto* logic = dynamic_cast<UI::BaseUILogic*>(top->Logic()))
                scope.preferred = logic->PreferredControl();
            // Returning here leaves arrowsMoveFocus at its default, whether or not the house is
            // shown.
            return scope;
        }
    }
    for (const char* group : {"Default", "Top"})
        if (auto* forms = ui->GetUIGroup(group))
            for (auto* form : forms->GetAllUIForms())
                scope.roots.push_back(form->Object());
    scope.arrowsMoveFocus = !SimpleGame::Shown();
    return scope;
}

} // namespace Game
