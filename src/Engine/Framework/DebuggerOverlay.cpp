// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/DebuggerOverlay.h"

#include "Engine/Framework/DebuggerComponent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::Framework {

// Builds the console's scene objects once, switched off, and keeps them for the overlay's whole
// life. Refresh copies the debugger's active flag to the root object, joins the console's lines
// into one string and hands it to the label. The world and the debugger are held by reference and
// must outlive the overlay, whose destructor removes the root through the world.
DebuggerOverlay::DebuggerOverlay(::Engine::Scene::World& world, const DebuggerComponent& debugger)
    : m_world(world), m_debugger(debugger) {
    m_root = &world.CreateObject("DebuggerOverlay");
    world.DontDestroyOnLoad(*m_root);
    m_root->SetActive(false);
    m_root->AddComponent<::Engine::UI::RectTransform>().Stretch();
    auto& canvas = m_root->AddComponent<::Engine::UI::Canvas>();
    canvas.sortingOrder = SortingOrder;
    canvas.overrideSorting = true;
    auto& panel = m_root->AddComponent<::Engine::UI::Image>();
    panel.color = {0.0f, 0.0f, 0.0f, 0.6f};
    panel.raycastTarget = false;

    auto& text = m_root->CreateChild("Console");
    auto& rect = text.AddComponent<::Engine::UI::RectTransform>();
    rect.Stretch();
    rect.SetOffsetMin({16.0f, 12.0f});
    rect.SetOffsetMax({-16.0f, -12.0f});
    m_label = &text.AddComponent<::Engine::UI::Label>();
    m_label->SetRichText(false);
    m_label->SetFontSize(18);
    m_label->SetWrap(true);
    m_label->SetAlignment(::Engine::UI::Label::Alignment::UpperLeft);
    m_label->raycastTarget = false;
}

DebuggerOverlay::~DebuggerOverlay() {
    m_world.DestroyImmediate(*m_root);
}

void DebuggerOverlay::Refresh() {
    const bool active = m_debugger.ActiveWindow();
    if (m_root->ActiveSelf() != active) m_root->SetActive(active);
    // A hidden console gathers no lines. m_text keeps what the label last received, so showing the
    // console again with the same lines sets nothing.
    if (!active) return;
    std::string text;
    for (const auto& line : m_debugger.OverlayLines()) {
        if (!text.empty()) text.push_back('\n');
        text += line;
    }
    // The first line holds the measured rate, so a new measurement that changes its printed digits
    // also counts as a change.
    if (text == m_text) return;
    m_text = std::move(text);
    m_label->SetText(m_text);
}

} // namespace Engine::Framework
