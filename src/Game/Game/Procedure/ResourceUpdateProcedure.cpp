// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Procedure/ResourceUpdateProcedure.h"

#include "Game/Procedure/ResourceLoadProcedure.h"

namespace Game::Procedure {

// Entering this step at once asks for the change to ResourceLoadProcedure, so it does no waiting.
void ResourceUpdateProcedure::OnEnter(ProcedureOwner& owner) {
    BaseProcedure::OnEnter(owner);
    ChangeState<ResourceLoadProcedure>(owner);
}

} // namespace Game::Procedure
