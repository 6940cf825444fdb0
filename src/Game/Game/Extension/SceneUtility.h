// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scene operations the house view repeats: copying a template object under a parent at a world
// position, the drawing order of an object's sprites, and a polygon tap area set from code.
#include <vector>

#include "Common/Utils/Runtime/Vectors.h"

namespace Engine::Scene {
class GameObject;
}

namespace Game::Extension {

class SceneUtility {
  public:
    // The copy is shown even when the template is hidden.
    static Engine::Scene::GameObject& CloneUnder(const Engine::Scene::GameObject& original,
                                                 Engine::Scene::GameObject& parent,
                                                 Common::Utils::Vector3 worldPosition,
                                                 bool keepWorldPosition = true);
    // Destroys every object of the list (at the end of the frame) and empties it.
    static void DestroyAll(std::vector<Engine::Scene::GameObject*>& objects);
    static void SetSortingOrder(Engine::Scene::GameObject& object, int order);
    // Replaces any polygon collider the object has; points are in the object's local space.
    static void SetPolygonCollider(Engine::Scene::GameObject& object,
                                   const std::vector<Common::Utils::Vector2>& points);
};

} // namespace Game::Extension
