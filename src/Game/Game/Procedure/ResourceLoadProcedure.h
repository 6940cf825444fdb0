// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the save into memory (telling the player when it could not be read), then moves on to the
// login.
#include "Game/Procedure/BaseProcedure.h"

namespace Game::Procedure {

class ResourceLoadProcedure : public BaseProcedure {
  public:
    void OnEnter(ProcedureOwner& owner) override;

  private:
    static void ShowUnreadSave();
};

} // namespace Game::Procedure
