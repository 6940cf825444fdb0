#pragma once
// Base of the game's own scene components (the house, the game functions, the save store).
// Routines that outlive a single call, such as the weekly aging of the cabinets, are started on
// one of these (StartRoutine, from Engine::Scene::Component) and stop with its object.
// The components carry no state a template could describe, so a clone is a fresh component.
#include <memory>

#include "Engine/Scene/Component.h"

namespace Game::Base {

class GameComponent : public Engine::Scene::Component {
  public:
    ~GameComponent() override = default;

  protected:
    GameComponent() = default;
};

// Gives a game component its Clone(): a new, empty component of the same class.
template <class Self> class GameComponentT : public GameComponent {
  public:
    std::unique_ptr<Engine::Scene::Component> Clone() const override { return std::make_unique<Self>(); }
};

} // namespace Game::Base
