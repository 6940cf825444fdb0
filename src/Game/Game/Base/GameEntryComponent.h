#pragma once
// The scene component of the game scene that starts a run: on its first frame it looks up the
// framework's services (BuildInInit) and the game's own three components (CustomInit) for
// GameEntry, then starts the procedure chain at LaunchProcedure. The house manager, the
// game-function manager and the save store are components on the same object. Its code lies in
// GameEntry.cpp, beside GameEntry::Quit, outside the model library.
#include "Engine/Scene/Component.h"

namespace Game::Base {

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

} // namespace Game::Base
