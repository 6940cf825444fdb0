// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UILogic/UIGroupHelper.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/RectTransform.h"

namespace Game::UI {

// Makes sure the group object has a canvas, a raycaster and a stretched rectangle, and turns the
// group's depth into the canvas's sorting order.
void UIGroupHelper::Awake() {
    Engine::Scene::GameObject& self = *Object();
    m_CachedCanvas = self.GetComponent<Engine::UI::Canvas>();
    if (!m_CachedCanvas) m_CachedCanvas = &self.AddComponent<Engine::UI::Canvas>();
    if (!self.GetComponent<Engine::UI::GraphicRaycaster>()) self.AddComponent<Engine::UI::GraphicRaycaster>();
    ApplyDepth();
}

void UIGroupHelper::SetDepth(int depth) {
    UIGroupHelperBase::SetDepth(depth);
    // Stored before applying, so a depth given before Awake has found the canvas is kept and takes
    // effect there.
    m_Depth = depth;
    ApplyDepth();
}

void UIGroupHelper::Start() {
    ApplyDepth();
    auto* rect = Object()->GetComponent<Engine::UI::RectTransform>();
    if (!rect) rect = &Object()->AddComponent<Engine::UI::RectTransform>();
    rect->Stretch();
}

void UIGroupHelper::ApplyDepth() {
    if (!m_CachedCanvas) return;
    m_CachedCanvas->overrideSorting = true;
    // Depth 3 gives 30000, leaving orders up to 39999 below the next group.
    m_CachedCanvas->sortingOrder = m_Depth * DepthFactor;
}

} // namespace Game::UI
