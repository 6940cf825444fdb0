// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers the platform's components with a factory under the names template files use:
// "Camera", "SpriteRenderer", "PolygonCollider2D". Call once at start-up.
namespace Engine::Scene {
class ComponentFactory;
}

namespace Engine::Platform {

void RegisterPlatformComponents(Engine::Scene::ComponentFactory& factory);

} // namespace Engine::Platform
