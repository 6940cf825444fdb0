// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Procedure/ResourceInitProcedure.h"

#include "Common/Utils/Runtime/Extension/Resource/IResourceRecovery.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Game/Base/GameEntry.h"
#include "Game/Procedure/ResourceUpdateProcedure.h"

namespace Game::Procedure {
namespace {

Common::Resource::IResourceRecovery* Recovery() {
    auto* resource = Base::GameEntry::Resource;
    return resource ? dynamic_cast<Common::Resource::IResourceRecovery*>(resource->ResourceManager())
                    : nullptr;
}

} // namespace

void ResourceInitProcedure::OnEnter(ProcedureOwner& owner) {
    BaseProcedure::OnEnter(owner);
    StartInit();
    // Initialised ahead of the first frame (the application starts it while it opens): start-up goes
    // on in this frame, and no loading screen is drawn for a wait that is over.
    if (initCompeled) ChangeState<ResourceUpdateProcedure>(owner);
}

void ResourceInitProcedure::StartInit() {
    initCompeled = false;
    m_problem.reset();
    m_waiting = std::make_shared<bool>(true);
    std::weak_ptr<bool> waiting = m_waiting;
    if (auto* resource = Base::GameEntry::Resource)
        resource->InitResources([this, waiting] {
            if (waiting.lock()) InitResources();
        });
}

void ResourceInitProcedure::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
    BaseProcedure::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (initCompeled) {
        ChangeState<ResourceUpdateProcedure>(owner);
        return;
    }
    if (m_problem) return;
    auto* recovery = Recovery();
    if (recovery && recovery->InitFailure())
        m_problem =
            StartupProblem{StartupProblem::MessageFor(*recovery->InitFailure()), recovery->CanUseBuiltin()};
}

void ResourceInitProcedure::Retry() {
    if (!m_problem) return; // only a failed attempt is tried again, never one still running
    StartInit();
}

void ResourceInitProcedure::UseBuiltin() {
    if (!m_problem || !m_problem->CanUseBuiltin) return;
    if (auto* recovery = Recovery()) recovery->UseBuiltin();
    StartInit();
}

void ResourceInitProcedure::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    m_waiting.reset();
    m_problem.reset();
    BaseProcedure::OnLeave(owner, isShutdown);
}

} // namespace Game::Procedure
