// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// There is no login: straight on to the main menu.
#include "Game/Procedure/BaseProcedure.h"

namespace Game::Procedure {

class LoginProcedure : public BaseProcedure {
  public:
    void OnEnter(ProcedureOwner& owner) override;
};

} // namespace Game::Procedure
