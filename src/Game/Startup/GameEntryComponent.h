// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene component of the game scene that starts a run: on its first frame it looks up the
// framework's services (BuildInInit) and the game's own components (CustomInit) for GameEntry,
// then starts the procedure chain at LaunchProcedure. The game-function manager and the save
// store are components on the same object. With the component registry beside it, this is the
// only place that knows every part of the game.
#include "Engine/Scene/Component.h"

namespace Game::Startup {

class GameEntryComponent : public Engine::Scene::ComponentT<GameEntryComponent> {
  public:
    void BuildInInit();
    void CustomInit();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void StartProcedures();
};

} // namespace Game::Startup
