// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/CanvasGroup.h"

#include <vector>

#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

// Combines the groups on an object and its ancestors into one opacity and input state. Apply folds
// in a single object's groups and can continue from a state already worked out for its parent,
// while Combined starts afresh and calls it for the whole chain.
void CanvasGroup::Apply(const Scene::GameObject& object, State& state) {
    for (const auto& c : object.Components()) {
        const auto* g = Scene::ComponentCast<const CanvasGroup>(c.get());
        if (!g || !g->Enabled() || g->IsDestroyed()) continue;
        // Drops everything inherited before this group's own values go in: 0.5 above and 0.5 here
        // give 0.25, but 0.5 with this flag set.
        if (g->ignoreParentGroups) state = {};
        state.alpha *= g->alpha;
        state.interactable = state.interactable && g->interactable;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
}

CanvasGroup::State CanvasGroup::Combined(const Scene::GameObject& object) {
    std::vector<const Scene::GameObject*> chain;
    for (const Scene::GameObject* o = &object; o; o = o->Parent())
        chain.push_back(o);
    State state;
    // Walks from the root down, since a group that ignores its parents must reset only what lies
    // above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        Apply(**it, state);
    return state;
}

void CanvasGroup::Awake() {
    RectTransform::RefreshPartsOf(*this);
}
void CanvasGroup::OnDestroy() {
    RectTransform::RefreshPartsOf(*this);
}

void CanvasGroup::Load(const nlohmann::json& properties, Scene::LoadContext& ctx) {
    PropertyReader r(properties, ctx, "CanvasGroup");
    if (!r.OnlyKeys({"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"})) return;
    float a = alpha;
    r.Read("alpha", a);
    SetAlpha(a);
    r.Read("interactable", interactable);
    r.Read("blocksRaycasts", blocksRaycasts);
    r.Read("ignoreParentGroups", ignoreParentGroups);
}

} // namespace Engine::UI
