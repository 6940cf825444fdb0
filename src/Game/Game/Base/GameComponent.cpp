#include "Game/Base/GameComponent.h"

#include "Engine/Core/Log.h"

namespace Game::Base {

GameComponent::~GameComponent() {
    StopAllRoutines();
}

void GameComponent::SetRoutineScheduler(Engine::Scene::RoutineScheduler* scheduler) {
    if (m_scheduler == scheduler) return;
    StopAllRoutines();
    m_scheduler = scheduler;
}

Engine::Scene::RoutineId GameComponent::StartRoutine(Engine::Scene::Routine routine) {
    if (!m_scheduler) {
        Engine::Log::Error("GameComponent has no routine scheduler; the routine does not run");
        return 0;
    }
    return m_scheduler->Start(this, std::move(routine));
}

void GameComponent::StopRoutine(Engine::Scene::RoutineId id) {
    if (m_scheduler) m_scheduler->Stop(id);
}

void GameComponent::StopAllRoutines() {
    if (m_scheduler) m_scheduler->StopAll(this);
}

} // namespace Game::Base
