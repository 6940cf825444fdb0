// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Platform/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawSignature.h"
#include "Engine/Render/SpriteSystem.h"
#include "Engine/Scene/World.h"

namespace Engine::Platform {

FrameLoop::FrameLoop(Window& window, Engine::Scene::World& world, LoopOptions options)
    : m_window(window), m_world(world), m_options(std::move(options)), m_input(window.Canvas()),
      m_renderer(window.SdlRenderer(), window.Canvas()) {
    m_options.headless = m_options.headless || window.Headless();
    m_skipUnchanged = !m_options.headless;
    Engine::Input::Input::SetCurrent(&m_input);
    Engine::Scene::World::SetCurrent(&m_world);
}

FrameLoop::~FrameLoop() {
    if (Engine::Input::Input::Current() == &m_input) Engine::Input::Input::SetCurrent(nullptr);
}

void FrameLoop::AddStep(FramePhase phase, Step step) {
    m_steps.emplace_back(phase, std::move(step));
}

void FrameLoop::AddEventListener(EventListener listener) {
    m_listeners.push_back(std::move(listener));
}

void FrameLoop::AddDrawSignature(DrawSignature signature) {
    m_signatures.push_back(std::move(signature));
}

void FrameLoop::RequestQuit(int exitCode) {
    if (m_quit) return;
    m_quit = true;
    m_exitCode = exitCode;
}

void FrameLoop::PushWindowClose() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.windowID = SDL_GetWindowID(m_window.Sdl());
    SDL_PushEvent(&e);
}

int FrameLoop::Run() {
    while (!m_quit)
        RunFrame();
    return m_exitCode;
}

float FrameLoop::NextDelta() {
    if (m_options.headless) return HeadlessDelta;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    float dt = m_lastTicks == 0 ? 1.0f / static_cast<float>(std::max(1, m_options.targetFrameRate))
                                : static_cast<float>(static_cast<double>(now - m_lastTicks) / frequency);
    m_lastTicks = now;
    return std::clamp(dt, 0.0f, MaxDelta);
}

void FrameLoop::RunFrame() {
    const float dt = NextDelta();
    ++m_frame;
    m_world.BeginFrame(dt);
    FrameContext ctx{*this, m_world, m_input, m_renderer, dt, m_frame};

    m_input.BeginFrame();
    PollEvents();
    RunSteps(FramePhase::Input, ctx);
    RunSteps(FramePhase::Events, ctx);
    RunSteps(FramePhase::Procedure, ctx);
    m_world.UpdateComponents();
    m_world.ResumeRoutines();
    Render(ctx);
    m_world.EndOfFrame();
    RunSteps(FramePhase::EndOfFrame, ctx);
    Cap();
}

void FrameLoop::RunSteps(FramePhase phase, FrameContext& ctx) {
    // Index loop: a step may add steps (they run from the next frame on, in their phase).
    const std::size_t n = m_steps.size();
    for (std::size_t i = 0; i < n; ++i)
        if (m_steps[i].first == phase) m_steps[i].second(ctx);
}

void FrameLoop::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Input, window changes (exposed, resized, focus), a lost render target: draw anew.
        m_redraw = true;
        bool consumed = false;
        for (auto& listener : m_listeners)
            if (listener(e)) {
                consumed = true;
                break;
            }
        if (consumed) continue;
        if (HandleWindowEvent(e)) continue;
        m_input.HandleEvent(e);
    }
}

bool FrameLoop::HandleWindowEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        RequestQuit(0);
        return true;
    case SDL_WINDOWEVENT:
        // The window does not quit SDL by itself (see Window): without a listener that answers
        // the close, it ends the run like a quit.
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            RequestQuit(0);
            return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
            e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
            m_window.RefreshSize();
        return false; // input sees focus changes
    case SDL_KEYDOWN:
        if (e.key.repeat) return false;
        if (e.key.keysym.sym == SDLK_F11) {
            m_window.ToggleFullscreen();
            return true;
        }
        if (e.key.keysym.sym == SDLK_F12) {
            const std::string path = ScreenshotPathInDataFolder();
            RequestScreenshot(path, [this, path](bool ok, const std::string& error) {
                if (!ok) {
                    Engine::Log::Error("Screenshot " + path + " could not be saved: " + error);
                    return;
                }
                Engine::Log::Info("Screenshot saved: " + path);
                if (m_screenshotSaved) m_screenshotSaved(path);
            });
            return true;
        }
        return false;
    default:
        return false;
    }
}

std::string FrameLoop::ScreenshotPathInDataFolder() const {
    char stamp[32] = "screenshot";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string folder = m_options.dataFolder.empty() ? std::string(".") : m_options.dataFolder;
    if (folder.back() != '/') folder += '/';
    // The pictures folder's own one for the game is made with the first screenshot; where it
    // cannot be made, the screenshot's failure names the path.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder + "screenshot-" + stamp + "-" + std::to_string(m_frame) + ".png";
}

void FrameLoop::RequestScreenshot(std::string path, Engine::Render::Renderer::ScreenshotDone done) {
    m_renderer.RequestScreenshot(std::move(path), std::move(done));
}

// Also takes the signatures of this frame as those of the last drawn one when it draws.
bool FrameLoop::Unchanged(FrameContext& ctx) {
    Engine::Render::DrawSignature sig;
    Engine::Render::Camera* camera = Engine::Render::Camera::Main(m_world);
    if (camera)
        if (auto* sprites = m_world.FindExtension<Engine::Render::SpriteSystem>())
            sig.Add(sprites->Signature(*camera));
    sig.Add(camera);
    // A texture replaced or dropped changes what sprites draw even where their own state did not.
    sig.Add(m_renderer.Textures().Generation());
    for (auto& signature : m_signatures)
        sig.Add(signature(ctx));
    const bool unchanged = !m_redraw && m_drawnFrames > 0 && sig.Value() == m_lastSignature &&
                           !m_renderer.HasScreenshotRequests();
    m_lastSignature = sig.Value();
    m_redraw = false;
    return unchanged;
}

void FrameLoop::Render(FrameContext& ctx) {
    // Asked to quit earlier in this frame: nobody would see it, unless a screenshot waits for it.
    if (m_quit && !m_renderer.HasScreenshotRequests()) return;
    if (m_skipUnchanged && Unchanged(ctx)) return;
    ++m_drawnFrames;
    Engine::Render::Camera* camera = Engine::Render::Camera::Main(m_world);
    m_renderer.BeginCanvas(camera ? camera->Background() : Engine::Render::Color::Black());
    if (camera)
        if (auto* sprites = m_world.FindExtension<Engine::Render::SpriteSystem>())
            sprites->Draw(m_renderer, *camera);
    RunSteps(FramePhase::RenderUI, ctx);
    RunSteps(FramePhase::RenderOverlay, ctx);
    m_renderer.FlushScreenshots();
    m_renderer.EndCanvas();
    SDL_RenderPresent(m_window.SdlRenderer());
}

void FrameLoop::Cap() {
#ifdef __EMSCRIPTEN__
    // A page's frames come with the browser's animation frames; a sleep here would stall the tab.
    return;
#endif
    if (!PacedInRealTime() || m_options.targetFrameRate <= 0 || m_quit) return;
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t period = frequency / static_cast<std::uint64_t>(m_options.targetFrameRate);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // Far behind (a stall, a breakpoint): start the schedule again instead of racing to catch up.
    if (m_nextFrameTicks == 0 || now > m_nextFrameTicks + period) m_nextFrameTicks = now;
    m_nextFrameTicks += period;
    // One sleep to the next frame's time, not a spin on its last millisecond: the frame may start
    // up to a millisecond late, and the process stays idle in between.
    const std::uint64_t t = SDL_GetPerformanceCounter();
    if (t < m_nextFrameTicks) {
        const std::uint64_t ms = ((m_nextFrameTicks - t) * 1000 + frequency - 1) / frequency;
        SDL_Delay(static_cast<Uint32>(ms));
    }
}

} // namespace Engine::Platform
