// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// No update step is performed: initialisation already brought the package up to date.
#include "Game/Procedure/BaseProcedure.h"

namespace Game::Procedure {

class ResourceUpdateProcedure : public BaseProcedure {
  public:
    void OnEnter(ProcedureOwner& owner) override;
};

} // namespace Game::Procedure
