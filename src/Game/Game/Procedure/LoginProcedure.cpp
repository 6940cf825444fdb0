// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Procedure/LoginProcedure.h"

#include "Game/Procedure/MainMenuProcedure.h"

namespace Game::Procedure {

// Entering this step at once asks for the change to MainMenuProcedure, after the base class has
// handled the entry.
void LoginProcedure::OnEnter(ProcedureOwner& owner) {
    BaseProcedure::OnEnter(owner);
    ChangeState<MainMenuProcedure>(owner);
}

} // namespace Game::Procedure
