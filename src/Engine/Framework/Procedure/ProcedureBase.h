// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every procedure, one state of the procedure state machine that runs a game from launch
// to quit. The machine calls OnInit once when it is started, then OnEnter / OnUpdate / OnLeave as
// it moves between procedures, and OnDestroy when it shuts down. A procedure moves the machine on
// with ChangeState<T>(owner); a change made inside OnEnter takes effect at once, so a chain of
// procedures that each switch on entry runs through within one call.
#include <typeindex>

namespace Engine::Framework::Procedure {

class ProcedureManager;
using ProcedureOwner = ProcedureManager;

class ProcedureBase {
  public:
    virtual ~ProcedureBase() = default;

    virtual void OnInit(ProcedureOwner& /*owner*/) {}
    virtual void OnEnter(ProcedureOwner& /*owner*/) {}
    virtual void OnUpdate(ProcedureOwner& /*owner*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(ProcedureOwner& /*owner*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(ProcedureOwner& /*owner*/) {}

  protected:
    template <class T> void ChangeState(ProcedureOwner& owner);
    void ChangeState(ProcedureOwner& owner, std::type_index type);
};

} // namespace Engine::Framework::Procedure

#include "Engine/Framework/Procedure/ProcedureManager.h"

namespace Engine::Framework::Procedure {

template <class T> void ProcedureBase::ChangeState(ProcedureOwner& owner) {
    owner.ChangeProcedure<T>();
}
inline void ProcedureBase::ChangeState(ProcedureOwner& owner, std::type_index type) {
    owner.ChangeProcedure(type);
}

} // namespace Engine::Framework::Procedure
