#pragma once
// Base of the game's own scene components (the house, the game functions, the save store).
// It also hosts routines that outlive a single call, such as the weekly aging of the cabinets:
// routines started here run on the scheduler given to the component and stop with it.
#include "Engine/Scene/Routine.h"
#include "Engine/Scene/RoutineScheduler.h"

namespace Game::Base {

class GameComponent {
  public:
    GameComponent() = default;
    virtual ~GameComponent();
    GameComponent(const GameComponent&) = delete;
    GameComponent& operator=(const GameComponent&) = delete;

    // The scheduler routines run on; without one, StartRoutine logs an error and returns 0.
    void SetRoutineScheduler(Engine::Scene::RoutineScheduler* scheduler);
    Engine::Scene::RoutineScheduler* RoutineScheduler() const { return m_scheduler; }

    // Runs the routine at once up to its first wait; 0 when it finished or could not start.
    Engine::Scene::RoutineId StartRoutine(Engine::Scene::Routine routine);
    void StopRoutine(Engine::Scene::RoutineId id);
    void StopAllRoutines();

  private:
    Engine::Scene::RoutineScheduler* m_scheduler = nullptr;
};

} // namespace Game::Base
