// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application window and its renderer. Resizable and HiDPI-aware: the canvas is sized from
// the renderer's output size in pixels, not from the window's points. Headless runs use SDL's
// offscreen video driver and ask for the software renderer explicitly, so they need no display
// and draw the same pixels everywhere.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "Engine/Platform/WindowPlacement.h"

#include "Engine/Render/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Engine::Platform {

struct WindowOptions {
    std::string title = "Quillara";
    // The window's class (X11 WM_CLASS, Wayland app id): the desktop entry's id, so the desktop
    // matches the running window to its entry. The environment's SDL_VIDEO_*_WMCLASS wins.
    std::string appId = "";
    bool headless = false;
    // Refuse SDL's fallback to its offscreen driver when no display answers (unless the
    // environment's SDL_VIDEODRIVER asked for it): a window nobody sees is no window.
    bool requireDisplay = false;
    // Where the window was last time (clamped to today's displays); centred at width x height
    // when none. Not used headless.
    std::optional<WindowPlacement> placement = std::nullopt;
    int width = Render::Letterbox::DefaultWidth;
    int height = Render::Letterbox::DefaultHeight;
};

class Window {
  public:
    static constexpr const char* NoDisplayError = "no display";
    // The smallest window (points): the layouts' smallest text, 18 canvas units, stays 12 pixels
    // high and legible. A kept place smaller than this opens at this size.
    static constexpr int MinimumWidth = 854;
    static constexpr int MinimumHeight = 480;
    // nullptr (with SDL's reason in `error`) when no window or renderer can be made.
    // NoDisplayError starts `error` when requireDisplay refused the offscreen fallback.
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error = nullptr);
    // Tells SDL the window class (WindowOptions::appId) through the environment, unless the
    // environment names one already. Create does it too; a program that starts threads before its
    // window calls it first, since setting the environment does not go with reading it elsewhere.
    static void NameApplication(const std::string& appId);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Sdl() const { return m_window; }
    SDL_Renderer* SdlRenderer() const { return m_renderer; }
    const Render::Letterbox& Canvas() const { return m_canvas; }
    bool Headless() const { return m_headless; }
    bool Fullscreen() const;

    // Re-reads the output and window sizes (after a resize, a display change, fullscreen).
    void RefreshSize();
    void ToggleFullscreen();
    // Its place now: position and size as a window (those before full screen while it is full
    // screen) and whether it is full screen, for the next start.
    WindowPlacement Placement() const;
    // The window's icon from PNG bytes; false (and SDL's reason logged) when they cannot be read.
    bool SetIcon(std::span<const std::uint8_t> png);
    // SDL's names of the video and render drivers in use, for the start-up log line.
    std::string VideoDriver() const;
    std::string RenderDriver() const;

  private:
    Window(SDL_Window* window, SDL_Renderer* renderer, bool headless);
    static std::vector<DisplayArea> Displays();
    WindowPlacement WindowedNow() const;

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    bool m_headless;
    WindowPlacement m_windowed; // as a window: kept while full screen
    Render::Letterbox m_canvas;
};

} // namespace Engine::Platform
