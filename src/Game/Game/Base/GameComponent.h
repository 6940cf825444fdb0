// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the game's own scene components (the house, the game functions, the save store).
// Routines that outlive a single call, such as the weekly aging of the cabinets, are started on
// one of these and stop with it. On a scene object they run on the world's scheduler (the
// scene's Component); a component used outside a world, as tests do, can be given a scheduler.
// The components carry no state a template could describe, so a clone is a fresh component.
#include <memory>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Scene/RoutineScheduler.h"

namespace Game::Base {

class GameComponent : public Engine::Scene::Component {
  public:
    ~GameComponent() override;

    // Routines of this component run on scheduler instead of its world's (null: the world's).
    void SetRoutineScheduler(Engine::Scene::RoutineScheduler* scheduler);

    // Runs the routine at once up to its first wait; 0 when it finished or could not start.
    Engine::Scene::RoutineId StartRoutine(Engine::Scene::Routine routine);
    void StopRoutine(Engine::Scene::RoutineId id);
    void StopAllRoutines();

  protected:
    GameComponent() = default;

  private:
    Engine::Scene::RoutineScheduler* m_scheduler = nullptr;
};

// Gives a game component its Clone(): a new, empty component of the same class.
template <class Self> class GameComponentT : public GameComponent {
  public:
    std::unique_ptr<Engine::Scene::Component> Clone() const override { return std::make_unique<Self>(); }
};

} // namespace Game::Base
