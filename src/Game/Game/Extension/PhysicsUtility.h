// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 2D ray cast of the house view: the object of the first collider the ray hits, or nullptr.
#include "Common/Utils/Runtime/Vectors.h"

namespace Engine::Scene {
class GameObject;
}

namespace Game::Extension {

class PhysicsUtility {
  public:
    static Engine::Scene::GameObject* Raycast(Common::Utils::Vector2 origin,
                                              Common::Utils::Vector2 direction);
};

} // namespace Game::Extension
