// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Base/GameComponent.h"

namespace Game::Base {

// Sends routine calls to the given scheduler, or to the base Component when there is none. The
// pointer is not owned and is used in the destructor, so the scheduler must outlive this component
// or be replaced first.
GameComponent::~GameComponent() {
    if (m_scheduler) m_scheduler->StopAll(this);
}

void GameComponent::SetRoutineScheduler(Engine::Scene::RoutineScheduler* scheduler) {
    if (m_scheduler == scheduler) return;
    // Stops routines while m_scheduler still names the old scheduler; after the switch they would
    // be out of reach.
    StopAllRoutines();
    m_scheduler = scheduler;
}

Engine::Scene::RoutineId GameComponent::StartRoutine(Engine::Scene::Routine routine) {
    if (m_scheduler) return m_scheduler->Start(this, std::move(routine));
    return Component::StartRoutine(std::move(routine));
}

void GameComponent::StopRoutine(Engine::Scene::RoutineId id) {
    if (m_scheduler) {
        m_scheduler->Stop(id);
        return;
    }
    Component::StopRoutine(id);
}

void GameComponent::StopAllRoutines() {
    if (m_scheduler) {
        m_scheduler->StopAll(this);
        return;
    }
    Component::StopAllRoutines();
}

} // namespace Game::Base
