// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Procedure/LaunchProcedure.h"

#include "Engine/Framework/BaseComponent.h"
#include "Engine/Framework/DebuggerComponent.h"
#include "Game/Base/GameEntry.h"
#include "Game/Procedure/ResourceInitProcedure.h"

namespace Game::Procedure {

// Applies the two start-up settings, each only when its component exists, then asks for the change
// to ResourceInitProcedure within the same call, so this step needs no update of its own.
void LaunchProcedure::OnEnter(ProcedureOwner& owner) {
    BaseProcedure::OnEnter(owner);
    if (auto* base = Base::GameEntry::Base) base->SetFrameRate(TargetFrameRate);
    if (auto* debugger = Base::GameEntry::Debugger) debugger->SetActiveWindow(false);
    ChangeState<ResourceInitProcedure>(owner);
}

} // namespace Game::Procedure
