// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame, in this order:
//   1. input       Input::BeginFrame, SDL events (event listeners first, then input, window
//                  keys: F11 fullscreen, F12 screenshot into the data folder), then the Input steps
//                  (the automation driver injects touches and keys there)
//   2. Events      steps: the event service delivers its queue
//   3. Procedure   steps: the current procedure's per-frame update
//   4. components  World::UpdateComponents (Start, Update)
//   5. routines    World::ResumeRoutines
//   6. render      the main camera's background and world sprites, then the RenderUI steps
//                  (canvases), then the RenderOverlay steps (console), screenshots, present
//   7. end         World::EndOfFrame (end-of-frame waits, deferred destruction, scene loads),
//                  then the EndOfFrame steps
// Steps of one phase run in the order they were added. Game time is the measured frame time
// (at most MaxDelta), or exactly 1/30 s in headless runs. Our own cap holds the target frame rate
// (vsync does not hold a hidden or minimised window) by sleeping to the next frame's time;
// headless runs are not capped unless they are paced (one that nothing drives faster than a
// player, like a headless run without a script, would otherwise take a whole core).
// In a window, a frame whose picture would not change is not drawn: the render phase (sprites,
// the RenderUI and RenderOverlay steps, present) is skipped when the draw signatures (the
// sprites', the camera's, and each one added with AddDrawSignature) are those of the last drawn
// frame and no SDL event came in since. Everything else of the frame still runs.
// The loop owns the renderer's textures: destroy it before its Window.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Renderer.h"

union SDL_Event;

namespace Engine::Scene {
class World;
}

namespace Engine::Platform {

enum class FramePhase { Input, Events, Procedure, RenderUI, RenderOverlay, EndOfFrame };

class FrameLoop;

struct FrameContext {
    FrameLoop& loop;
    Engine::Scene::World& world;
    Engine::Input::Input& input;
    Engine::Render::Renderer& renderer;
    float deltaTime;
    std::uint64_t frame;
};

struct LoopOptions {
    bool headless = false;
    int targetFrameRate = 30;  // 0: uncapped
    std::string dataFolder;    // F12 screenshots go here
    bool paceHeadless = false; // a headless loop held to the target frame rate too
};

class FrameLoop {
  public:
    using Step = std::function<void(FrameContext&)>;
    // Sees every SDL event before input does; returning true keeps it from the game.
    using EventListener = std::function<bool(const SDL_Event&)>;

    static constexpr float HeadlessDelta = 1.0f / 30.0f;
    static constexpr float MaxDelta = 0.25f;

    // Sets Input::Current and World::Current for the loop's lifetime.
    FrameLoop(Window& window, Engine::Scene::World& world, LoopOptions options);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    void AddStep(FramePhase phase, Step step);
    void AddEventListener(EventListener listener);
    // A number that changes whenever what a render step draws changes (see the frame above).
    using DrawSignature = std::function<std::uint64_t(FrameContext&)>;
    void AddDrawSignature(DrawSignature signature);
    // Draws the next frame whatever the signatures say.
    void RequestRedraw() { m_redraw = true; }
    // On by default in a window, off headless (scripts and benchmarks draw every frame).
    void SetSkipUnchangedFrames(bool skip) { m_skipUnchanged = skip; }
    bool SkipsUnchangedFrames() const { return m_skipUnchanged; }
    // Frames whose render phase ran.
    std::uint64_t DrawnFrames() const { return m_drawnFrames; }

    int TargetFrameRate() const { return m_options.targetFrameRate; }
    void SetTargetFrameRate(int fps) { m_options.targetFrameRate = fps < 0 ? 0 : fps; }
    bool Headless() const { return m_options.headless; }
    // Whether frames are held to the target frame rate in real time (game time headless stays
    // the fixed step).
    bool PacedInRealTime() const { return !m_options.headless || m_options.paceHeadless; }

    void RequestQuit(int exitCode = 0);
    // Told the path of every F12 screenshot once it is written (the game shows a note).
    void SetScreenshotSavedListener(std::function<void(const std::string& path)> listener) {
        m_screenshotSaved = std::move(listener);
    }
    // Queues the close request a window manager sends (scripts and tests); it arrives with the
    // next poll of events, through the listeners like a real one.
    void PushWindowClose();
    bool QuitRequested() const { return m_quit; }
    int ExitCode() const { return m_exitCode; }

    // One frame; then Run runs frames until a quit is requested and returns the exit code.
    void RunFrame();
    int Run();
    std::uint64_t FrameCount() const { return m_frame; }

    // Written after this frame's drawing (headless too); `done` reports the outcome.
    void RequestScreenshot(std::string path, Engine::Render::Renderer::ScreenshotDone done = {});

    Window& GetWindow() { return m_window; }
    Engine::Scene::World& GetWorld() { return m_world; }
    Engine::Input::Input& GetInput() { return m_input; }
    Engine::Render::Renderer& GetRenderer() { return m_renderer; }

  private:
    float NextDelta();
    void PollEvents();
    bool HandleWindowEvent(const SDL_Event& e);
    void RunSteps(FramePhase phase, FrameContext& ctx);
    void Render(FrameContext& ctx);
    bool Unchanged(FrameContext& ctx);
    void Cap();
    std::string ScreenshotPathInDataFolder() const;

    Window& m_window;
    Engine::Scene::World& m_world;
    LoopOptions m_options;
    Engine::Input::Input m_input;
    Engine::Render::Renderer m_renderer;
    std::vector<std::pair<FramePhase, Step>> m_steps;
    std::vector<EventListener> m_listeners;
    std::vector<DrawSignature> m_signatures;
    std::function<void(const std::string& path)> m_screenshotSaved;
    bool m_skipUnchanged = false;
    bool m_redraw = true;
    std::uint64_t m_lastSignature = 0;
    std::uint64_t m_drawnFrames = 0;
    bool m_quit = false;
    int m_exitCode = 0;
    std::uint64_t m_frame = 0;
    std::uint64_t m_lastTicks = 0;
    std::uint64_t m_nextFrameTicks = 0;
};

} // namespace Engine::Platform
