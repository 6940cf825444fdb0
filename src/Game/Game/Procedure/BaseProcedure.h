// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the game's procedures, the states a run goes through from launch to the game.
#include "Engine/Framework/Procedure/ProcedureBase.h"

namespace Game::Procedure {

using ProcedureOwner = Engine::Framework::Procedure::ProcedureOwner;

class BaseProcedure : public Engine::Framework::Procedure::ProcedureBase {};

} // namespace Game::Procedure
