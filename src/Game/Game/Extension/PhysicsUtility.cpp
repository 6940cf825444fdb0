// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Extension/PhysicsUtility.h"

#include "Engine/Physics2D/Physics2D.h"

namespace Game::Extension {

// Hands the ray to the 2D physics engine, sets no length limit here, and turns the result into a
// plain object pointer, null when the hit tests false.
Engine::Scene::GameObject* PhysicsUtility::Raycast(Common::Utils::Vector2 origin,
                                                   Common::Utils::Vector2 direction) {
    const Engine::Physics2D::RaycastHit2D hit =
        Engine::Physics2D::Physics2D::Raycast({origin.x, origin.y}, {direction.x, direction.y});
    return hit ? hit.Object() : nullptr;
}

} // namespace Game::Extension
