/*
 * Builds a hidden canvas with a shade and a label once, then lets Refresh copy the debugger's
 * state into it. Refresh compares before it writes, both for visibility and for text, so calling
 * it often costs little while nothing changes. The debugger is held by reference and must outlive
 * the overlay.
 */
#include "ConsoleOverlay.h"

#include "Engine/Framework/DebuggerComponent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Quillara {

ConsoleOverlay::ConsoleOverlay(Engine::Scene::World& world,
                               const Engine::Framework::DebuggerComponent& debugger)
    : m_debugger(debugger) {
    Engine::Scene::GameObject& root = world.CreateObject("Console");
    world.DontDestroyOnLoad(root);
    root.AddComponent<Engine::UI::RectTransform>().Stretch();
    auto& canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = SortingOrder;
    auto& shade = root.AddComponent<Engine::UI::Image>();
    shade.color = {0.05f, 0.03f, 0.02f, 0.82f};
    // Neither the shade nor the label is a raycast target, so the overlay does not catch clicks
    // meant for the forms beneath it.
    shade.raycastTarget = false;
    Engine::Scene::GameObject& text = root.CreateChild("ConsoleText");
    auto& rect = text.AddComponent<Engine::UI::RectTransform>();
    rect.Stretch();
    rect.SetOffsetMin({24, 24});
    rect.SetOffsetMax({-24, -24});
    m_text = &text.AddComponent<Engine::UI::Label>();
    m_text->SetFontSize(20);
    // Log lines may contain markup characters, which should appear as written.
    m_text->SetRichText(false);
    m_text->color = {0.95f, 0.9f, 0.75f, 1.0f};
    m_text->raycastTarget = false;
    root.SetActive(false);
    m_root = &root;
}

void ConsoleOverlay::Refresh() {
    const bool active = m_debugger.ActiveWindow();
    if (m_root->ActiveSelf() != active) m_root->SetActive(active);
    if (!active) return;
    std::string text;
    for (const std::string& line : m_debugger.OverlayLines())
        text += line + "\n";
    // m_shown is kept while the overlay is hidden, as the label keeps its text too; reopening with
    // the same lines sets nothing.
    if (text == m_shown) return;
    m_shown = text;
    m_text->SetText(text);
}

} // namespace Quillara
