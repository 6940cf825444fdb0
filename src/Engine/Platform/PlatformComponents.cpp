// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Platform/PlatformComponents.h"

#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/ComponentFactory.h"

namespace Engine::Platform {

// Ties three type names to the component classes they create, one Register call each, so a string
// changed here no longer matches the templates that still use it.
void RegisterPlatformComponents(Engine::Scene::ComponentFactory& factory) {
    factory.Register<Engine::Render::Camera>("Camera");
    factory.Register<Engine::Render::SpriteRenderer>("SpriteRenderer");
    factory.Register<Engine::Physics2D::PolygonCollider2D>("PolygonCollider2D");
}

} // namespace Engine::Platform
