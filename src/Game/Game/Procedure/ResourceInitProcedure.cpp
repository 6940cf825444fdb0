#include "Game/Procedure/ResourceInitProcedure.h"

#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Game/Base/GameEntry.h"
#include "Game/Procedure/ResourceUpdateProcedure.h"

namespace Game::Procedure {

void ResourceInitProcedure::OnEnter(ProcedureOwner& owner) {
    BaseProcedure::OnEnter(owner);
    initCompeled = false;
    m_waiting = std::make_shared<bool>(true);
    std::weak_ptr<bool> waiting = m_waiting;
    if (auto* resource = Base::GameEntry::Resource)
        resource->InitResources([this, waiting] {
            if (waiting.lock()) InitResources();
        });
}

void ResourceInitProcedure::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
    BaseProcedure::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (!initCompeled) return;
    ChangeState<ResourceUpdateProcedure>(owner);
}

void ResourceInitProcedure::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    m_waiting.reset();
    BaseProcedure::OnLeave(owner, isShutdown);
}

} // namespace Game::Procedure
