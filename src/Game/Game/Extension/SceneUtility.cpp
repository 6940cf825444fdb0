// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Extension/SceneUtility.h"

#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"

namespace Game::Extension {

// Bundles scene steps for callers that build objects at run time: a copy is made under its parent,
// placed and only then activated, and the drawing order reaches the sprites of the object's
// children too. The functions keep no state, and the copy belongs to the parent's world.
Engine::Scene::GameObject& SceneUtility::CloneUnder(const Engine::Scene::GameObject& original,
                                                    Engine::Scene::GameObject& parent,
                                                    Common::Utils::Vector3 position, bool keepWorldPosition) {
    Engine::Scene::GameObject& copy = parent.GetWorld()->Instantiate(original, &parent);
    // For a parent at (2, 0, 0), unrotated and unscaled, a position of (1, 0, 0) ends at world x 1
    // with the flag set and at world x 3 without it.
    if (keepWorldPosition)
        copy.SetPosition(position);
    else
        copy.SetLocalPosition(position);
    copy.SetActive(true);
    return copy;
}

void SceneUtility::DestroyAll(std::vector<Engine::Scene::GameObject*>& objects) {
    for (Engine::Scene::GameObject* o : objects)
        Engine::Scene::GameObject::Destroy(o);
    // Emptying the list at once keeps the caller from using pointers to objects already marked for
    // destruction.
    objects.clear();
}

// The sprites found all get the same order, so differences between them inside the object are
// lost.
void SceneUtility::SetSortingOrder(Engine::Scene::GameObject& object, int order) {
    std::vector<Engine::Render::SpriteRenderer*> sprites;
    object.GetComponentsInChildren(sprites, true);
    for (auto* sprite : sprites)
        sprite->SetSortingOrder(order);
}

void SceneUtility::SetPolygonCollider(Engine::Scene::GameObject& object,
                                      const std::vector<Common::Utils::Vector2>& points) {
    auto* collider = object.GetComponent<Engine::Physics2D::PolygonCollider2D>();
    // A collider is added only when none is found, so repeated calls reshape one collider and do
    // not pile up more.
    if (!collider) collider = &object.AddComponent<Engine::Physics2D::PolygonCollider2D>();
    collider->SetPoints(points);
}

} // namespace Game::Extension
