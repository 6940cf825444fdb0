// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entry procedure: sets the frame rate, hides the console overlay, moves on to loading.
#include "Game/Procedure/BaseProcedure.h"

namespace Game::Procedure {

class LaunchProcedure : public BaseProcedure {
  public:
    static constexpr int TargetFrameRate = 30;
    void OnEnter(ProcedureOwner& owner) override;
};

} // namespace Game::Procedure
