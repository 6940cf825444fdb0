#pragma once
// Reads the save into memory, then moves on to the login.
#include "Game/Procedure/BaseProcedure.h"

namespace Game::Procedure {

class ResourceLoadProcedure : public BaseProcedure {
  public:
    void OnEnter(ProcedureOwner& owner) override;
};

} // namespace Game::Procedure
