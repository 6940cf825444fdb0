#pragma once
// Waits, one check per frame, until the resource service has initialised its resources (in host
// mode that includes the first download of the package). There is no failure branch: a service
// that never completes keeps the run here.
#include <memory>

#include "Game/Procedure/BaseProcedure.h"

namespace Game::Procedure {

class ResourceInitProcedure : public BaseProcedure {
  public:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

    void InitResources() { initCompeled = true; }
    bool InitCompleted() const { return initCompeled; }

  private:
    bool initCompeled = false;
    // A completion that arrives after this procedure was left must not touch it.
    std::shared_ptr<bool> m_waiting;
};

} // namespace Game::Procedure
