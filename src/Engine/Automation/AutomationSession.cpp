// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Automation/AutomationSession.h"

#include <string>
#include <utility>
#include <vector>

#include "Engine/Framework/Framework.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"

namespace Engine::Automation {

// The script's key names (ScriptParser::KeyNames) as the keys the game answers.
static void PressNamedKey(::Engine::Input::Input& input, const std::string& name) {
    using ::Engine::Input::Key;
    // Both tab entries map to Key::Tab; the second argument of InjectKeyPress tells them apart. A
    // name not listed here presses nothing.
    static const std::pair<const char*, Key> keys[] = {
        {"enter", Key::Enter}, {"space", Key::Space},   {"tab", Key::Tab},  {"shift-tab", Key::Tab},
        {"left", Key::Left},   {"right", Key::Right},   {"up", Key::Up},    {"down", Key::Down},
        {"w", Key::W},         {"a", Key::A},           {"s", Key::S},      {"d", Key::D},
        {"plus", Key::ZoomIn}, {"minus", Key::ZoomOut}, {"1", Key::Digit1}, {"2", Key::Digit2},
        {"3", Key::Digit3}};
    for (const auto& [n, key] : keys)
        if (name == n) input.InjectKeyPress(key, name == "shift-tab");
}

AutomationSession::AutomationSession(::Engine::Platform::FrameLoop& loop,
                                     ::Engine::Framework::Framework& framework)
    : m_loop(loop) {
    // The callbacks below keep references to the loop, its input and its renderer, so the loop
    // must outlive the target.
    auto& input = loop.GetInput();
    auto& renderer = loop.GetRenderer();
    // Holds the renderer by reference and asks for the canvas at each event, so a position is
    // converted with the canvas as it stands then, not as it was at construction.
    auto toScreen = [&renderer](float x, float y) { return renderer.Canvas().LogicalToScreen({x, y}); };
    m_target = std::make_unique<EngineTarget>(
        loop.GetWorld(), &framework.UI(),
        EngineTarget::InputSink{
            .TouchDown = [&input, toScreen](float x, float y) { input.InjectTouchDown(toScreen(x, y)); },
            .TouchMove = [&input, toScreen](float x, float y) { input.InjectTouchMove(toScreen(x, y)); },
            .TouchUp =
                [&input, toScreen](float x, float y) {
                    // InjectTouchUp takes no position, so the touch is first moved to the point
                    // where it should be released.
                    input.InjectTouchMove(toScreen(x, y));
                    input.InjectTouchUp();
                },
            .BackRelease = [&input] { input.InjectBackRelease(); },
            .WindowClose = [&loop] { loop.PushWindowClose(); },
            .KeyPress = [&input](const std::string& name) { PressNamedKey(input, name); },
        });
    m_target->SetScreenshotRequester([&loop](const std::string& path, EngineTarget::ScreenshotDone done) {
        loop.RequestScreenshot(path, std::move(done));
    });
    m_target->SetWorldPointer(
        [&loop](const ::Engine::Scene::GameObject& object) { return ColliderSpot(object, loop); });
}

std::unique_ptr<AutomationSession> AutomationSession::Start(const LaunchOptions& options,
                                                            ::Engine::Platform::FrameLoop& loop,
                                                            ::Engine::Framework::Framework& framework,
                                                            std::string& error, int& exitCode) {
    // A null return has two meanings. Without a script, error stays empty and exitCode 0; when no
    // driver could be made, both hold what FromOptions left in them.
    error.clear();
    exitCode = 0;
    if (!options.Script) return nullptr;
    auto session = std::make_unique<AutomationSession>(loop, framework);
    // The driver works on the session's target, so the session has to exist first. The frame step
    // is added only once there is a driver to run.
    session->m_driver = ScriptDriver::FromOptions(options, *session->m_target, error, exitCode);
    if (!session->m_driver) return nullptr;
    session->Attach();
    return session;
}

void AutomationSession::Attach() {
    // The step captures this, so the session must stay alive for as long as the loop may run its
    // input phase.
    m_loop.AddStep(::Engine::Platform::FramePhase::Input, [this](::Engine::Platform::FrameContext& ctx) {
        if (!m_driver || m_driver->Ended()) return;
        // A false answer from BeforeFrame ends the run: the loop is asked to quit with the
        // driver's exit code.
        if (!m_driver->BeforeFrame(ctx.deltaTime)) ctx.loop.RequestQuit(m_driver->ExitCode());
    });
}

// Finds a point on the object's polygon collider where a pointer would hit it, in logical canvas
// coordinates like those the touch callbacks take. There is no spot without an enabled collider, a
// main camera and at least three outline points.
std::optional<EngineTarget::PointerSpot>
AutomationSession::ColliderSpot(const ::Engine::Scene::GameObject& object,
                                ::Engine::Platform::FrameLoop& loop) {
    auto* collider = object.GetComponent<::Engine::Physics2D::PolygonCollider2D>();
    if (!collider || !collider->IsActiveAndEnabled()) return std::nullopt;
    auto* camera = ::Engine::Render::Camera::Main(loop.GetWorld());
    if (!camera) return std::nullopt;
    std::vector<::Engine::Scene::Vector2> points;
    collider->WorldPoints(points);
    if (points.size() < 3) return std::nullopt;
    // The vertex average lies inside convex outlines; for others fall back to a vertex nudged inwards.
    ::Engine::Scene::Vector2 centre{0.0f, 0.0f};
    for (const auto& p : points)
        centre = {centre.x + p.x, centre.y + p.y};
    const float n = static_cast<float>(points.size());
    centre = {centre.x / n, centre.y / n};
    // An L with corners (0,0), (4,0), (4,1), (1,1), (1,4), (0,4) averages to about (1.67,1.67),
    // which is outside it. Moving the first corner a tenth of the way there gives (0.17,0.17),
    // which is inside and is taken.
    if (!collider->OverlapPoint(centre)) {
        for (const auto& p : points) {
            const ::Engine::Scene::Vector2 inward{p.x + (centre.x - p.x) * 0.1f,
                                                  p.y + (centre.y - p.y) * 0.1f};
            // The first nudged corner that hits is used. If none does, the average is kept
            // although it misses the outline.
            if (collider->OverlapPoint(inward)) {
                centre = inward;
                break;
            }
        }
    }
    // The outline is in world space, so the point goes through the camera to the screen and then
    // back to logical canvas units.
    const auto screen = camera->WorldToScreenPoint({centre.x, centre.y, 0.0f});
    const auto logical = loop.GetRenderer().Canvas().ScreenToLogical({screen.x, screen.y});
    return EngineTarget::PointerSpot{logical.x, logical.y};
}

} // namespace Engine::Automation
