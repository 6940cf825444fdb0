// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waits, one check per frame, until the resource service has initialised its resources (in host
// mode that includes the first download of the package). When the initialisation fails, the run
// stays here with the reason as a problem for the loading screen, until the player tries again
// or starts from the built-in package.
#include <memory>
#include <optional>

#include "Game/Procedure/BaseProcedure.h"
#include "Game/Procedure/StartupProblem.h"

namespace Game::Procedure {

class ResourceInitProcedure : public BaseProcedure, public IStartupRecovery {
  public:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

    void InitResources() { initCompeled = true; }
    bool InitCompleted() const { return initCompeled; }

    const std::optional<StartupProblem>& Problem() const override { return m_problem; }
    void Retry() override;
    void UseBuiltin() override;

  private:
    void StartInit();

    bool initCompeled = false;
    // A completion that arrives after this procedure was left (or a newer attempt began) must not touch it.
    std::shared_ptr<bool> m_waiting;
    std::optional<StartupProblem> m_problem;
};

} // namespace Game::Procedure
