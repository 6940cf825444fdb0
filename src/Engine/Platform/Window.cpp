// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "Engine/Core/Log.h"

namespace Engine::Platform {

namespace {

// SDL_GetHint also sees the environment variable, so an offscreen driver asked for either way is
// not a fallback.
bool FellBackToOffscreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "offscreen") return false;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !(asked && std::string_view(asked) == "offscreen");
}

// The terminal closing (SIGHUP) ends the game as SIGTERM does: SDL's own SIGTERM handler turns it
// into a quit at the next event pump, so the frame loop ends and the stores close whole. Killed by
// the signal's default action instead, the last save would sit in the store's write-ahead file.
void HangupAsTerminate(int) {
    std::raise(SIGTERM);
}

// Installed once SDL has set up its SIGTERM handler. A hangup the parent chose to ignore (nohup)
// stays ignored.
void TreatHangupAsTerminate() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction hangup {};
    hangup.sa_handler = HangupAsTerminate;
    sigemptyset(&hangup.sa_mask);
    hangup.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &hangup, nullptr);
}

} // namespace

Window::Window(SDL_Window* window, SDL_Renderer* renderer, bool headless)
    : m_window(window), m_renderer(renderer), m_headless(headless) {
    m_windowed = WindowedNow();
    RefreshSize();
}

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<Window> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // The offscreen window's surface would otherwise be backed by a GL renderer through EGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // A real finger must not also arrive as the mouse, nor the mouse as a finger: Input ignores
    // the copies, and asking SDL not to make the mouse-to-touch copies saves the work.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A window close is the game's to answer (it may ask to save first); SIGTERM still quits.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    NameApplication(options.appId);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video");
    TreatHangupAsTerminate();
    if (options.requireDisplay && !options.headless && FellBackToOffscreen()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (error) *error = NoDisplayError;
        return nullptr;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Engine::Log::Error(std::string("PNG support: ") + IMG_GetError());

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.headless) flags |= SDL_WINDOW_HIDDEN;
    std::optional<WindowPlacement> placement;
    if (options.placement && !options.headless) {
        placement = options.placement->ClampedTo(Displays());
        placement->width = std::max(placement->width, MinimumWidth);
        placement->height = std::max(placement->height, MinimumHeight);
    }
    SDL_Window* window = placement
                             ? SDL_CreateWindow(options.title.c_str(), placement->x, placement->y,
                                                placement->width, placement->height, flags)
                             : SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail("window");
    }
    if (!options.headless) SDL_SetWindowMinimumSize(window, MinimumWidth, MinimumHeight);
    SDL_Renderer* renderer = nullptr;
    if (!options.headless) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail("renderer");
    }
    std::unique_ptr<Window> made(new Window(window, renderer, options.headless));
    if (placement && placement->fullscreen) made->ToggleFullscreen();
    return made;
}

void Window::NameApplication(const std::string& appId) {
    if (appId.empty()) return;
    for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"})
        setenv(name, appId.c_str(), 0); // 0: a class the environment names already stays
}

// A display that reports an error or an empty area is left out. A failed count is negative, so the
// list stays empty and ClampedTo then changes nothing.
std::vector<DisplayArea> Window::Displays() {
    std::vector<DisplayArea> displays;
    const int n = SDL_GetNumVideoDisplays();
    for (int i = 0; i < n; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0)
            displays.push_back({r.x, r.y, r.w, r.h});
    }
    return displays;
}

WindowPlacement Window::WindowedNow() const {
    WindowPlacement p;
    SDL_GetWindowPosition(m_window, &p.x, &p.y);
    SDL_GetWindowSize(m_window, &p.width, &p.height);
    return p;
}

WindowPlacement Window::Placement() const {
    if (!Fullscreen()) return WindowedNow();
    WindowPlacement p = m_windowed;
    p.fullscreen = true;
    return p;
}

// The renderer goes before the window it draws to, and video stops last, balancing the start in
// Create.
Window::~Window() {
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::Fullscreen() const {
    // The desktop flag includes SDL's plain full-screen bit, so either kind of full screen gives
    // true.
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::RefreshSize() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    // If the renderer cannot tell its pixel size, the window's size stands in, as if one point
    // were one pixel.
    if (SDL_GetRendererOutputSize(m_renderer, &ow, &oh) != 0) SDL_GetWindowSize(m_window, &ow, &oh);
    SDL_GetWindowSize(m_window, &ww, &wh);
    m_canvas.Resize(ow, oh, ww, wh);
}

bool Window::SetIcon(std::span<const std::uint8_t> png) {
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    // The 1 hands the stream to SDL_image, which closes it even when loading fails.
    SDL_Surface* icon = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!icon) {
        Engine::Log::Error(std::string("window icon: ") + IMG_GetError());
        return false;
    }
    SDL_SetWindowIcon(m_window, icon);
    // SDL keeps its own copy of the icon, so the surface can go.
    SDL_FreeSurface(icon);
    return true;
}

std::string Window::VideoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "none";
}

std::string Window::RenderDriver() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_renderer, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

void Window::ToggleFullscreen() {
    if (m_headless) return;
    // Taken before the switch: afterwards SDL would report the full-screen bounds.
    if (!Fullscreen()) m_windowed = WindowedNow();
    SDL_SetWindowFullscreen(m_window, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    RefreshSize();
}

} // namespace Engine::Platform
