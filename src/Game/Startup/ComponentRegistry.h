// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers the game's own components under the names its templates use.
namespace Engine::Scene {
class ComponentFactory;
}

namespace Game::Startup {

class ComponentRegistry {
  public:
    static void Register(Engine::Scene::ComponentFactory& factory);
};

} // namespace Game::Startup
