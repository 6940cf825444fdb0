// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/UIInspector.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

// Answers questions about a single object from its own components and, for visibility and group
// state, those of its ancestors. TakesPointer starts from IsShown, and the text queries go through
// LabelOf. A missing component gives null, false or nullopt.
bool UIInspector::IsShown(const Scene::GameObject& object) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return false;
    for (const Scene::GameObject* o = &object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* canvas = Scene::ComponentCast<const Canvas>(c.get()); canvas && !canvas->Enabled())
                return false;
    return true;
}

bool UIInspector::TakesPointer(const Scene::GameObject& object) {
    if (!IsShown(object)) return false;
    bool handles = false;
    for (const auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        Scene::Component* comp = c.get();
        if (auto* s = Scene::ComponentCast<Selectable>(comp)) {
            // A Selectable is judged by Interactable alone. Without the continue, one that is
            // switched off would still count through any handler interface it implements.
            handles = handles || s->Interactable();
            continue;
        }
        handles = handles || Scene::ComponentCast<IPointerClickHandler>(comp) ||
                  Scene::ComponentCast<IPointerDownHandler>(comp) || Scene::ComponentCast<IDragHandler>(comp);
    }
    if (!handles) return false;
    const CanvasGroup::State state = CanvasGroup::Combined(object);
    // Both flags must hold: a group that is interactable but lets rays through still gives false.
    // The groups are combined last, only for an object that has something to press.
    return state.interactable && state.blocksRaycasts;
}

std::optional<Rect> UIInspector::ScreenRect(const Scene::GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return rt->ScreenRect();
    return std::nullopt;
}

Label* UIInspector::LabelOf(const Scene::GameObject& object) {
    return object.GetComponent<Label>();
}

bool UIInspector::TextOverflows(const Scene::GameObject& object) {
    const Label* label = LabelOf(object);
    return label && label->Overflows();
}

std::optional<std::string> UIInspector::PlainText(const Scene::GameObject& object) {
    if (const Label* label = LabelOf(object)) return label->PlainText();
    return std::nullopt;
}

} // namespace Engine::UI
