// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Canvas.h"

#include "Engine/Scene/World.h"
#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace Engine::UI {

// Finds which canvas decides the drawing order by climbing the hierarchy, and registers the canvas
// with its world's UISystem while it is enabled. ParentCanvas starts at the object's parent and
// passes over disabled or destroyed canvases, and EffectiveSortingOrder repeats that step.
Canvas* Canvas::ParentCanvas() const {
    if (!Object()) return nullptr;
    for (const Scene::GameObject* o = Object()->Parent(); o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* canvas = Scene::ComponentCast<Canvas>(c.get());
                canvas && canvas->Enabled() && !canvas->IsDestroyed())
                return canvas;
    return nullptr;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* c = this;
    // Stops at the first canvas that overrides sorting, or at the root. A nested canvas with order
    // 5 and no override, under a root with order 2, yields 2.
    while (!c->overrideSorting) {
        const Canvas* parent = c->ParentCanvas();
        if (!parent) break;
        c = parent;
    }
    return c->sortingOrder;
}

void Canvas::Awake() {
    RectTransform::RefreshPartsOf(*this);
}
void Canvas::OnDestroy() {
    RectTransform::RefreshPartsOf(*this);
}

void Canvas::OnEnable() {
    if (auto* world = GetWorld()) UISystem::Of(*world).Register(*this);
}

void Canvas::OnDisable() {
    if (auto* world = GetWorld()) UISystem::Of(*world).Unregister(*this);
}

void Canvas::Load(const nlohmann::json& properties, Scene::LoadContext& ctx) {
    PropertyReader r(properties, ctx, "Canvas");
    if (!r.OnlyKeys({"sortingOrder", "overrideSorting"})) return;
    r.Read("sortingOrder", sortingOrder);
    r.Read("overrideSorting", overrideSorting);
}

} // namespace Engine::UI
