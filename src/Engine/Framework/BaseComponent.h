// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The framework's base service: the target frame rate that the frame loop caps to, the frame
// rate actually measured, shutdown, opening an address in the browser, and the platform's name.
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Framework/ShutdownType.h"

namespace Engine::Framework {

class BaseComponent {
  public:
    static constexpr int DefaultFrameRate = 30;
    static constexpr int MinFrameRate = 1;
    static constexpr int MaxFrameRate = 1000;

    int FrameRate() const { return m_frameRate; }
    // Clamped to [MinFrameRate, MaxFrameRate]; the frame loop reads it every frame.
    void SetFrameRate(int frameRate);
    // Frames per second measured over the last second of real time (0 until then).
    float MeasuredFrameRate() const { return m_measured; }
    void CountFrame(float realElapseSeconds);

    // Asks the application to end at the end of this frame; nothing is saved.
    void Shutdown(ShutdownType type);
    bool ShutdownRequested() const { return m_shutdown; }

    // Opens an address in the system browser through SDL_OpenURL, never a shell. Only https
    // addresses, or http on a loopback host, are opened; anything else is refused (logged, false).
    bool OpenURL(std::string_view url);
    static bool IsAllowedURL(std::string_view url);

    // "Linux", "Android", "iOS", "Windows", "Mac OS X", ...
    static std::string PlatformName();

    // The window's full-screen switch as the frame loop connects it (Framework::AttachTo);
    // unconnected (tests, a hidden window), never full screen and switching does nothing.
    struct FullscreenSwitch {
        std::function<bool()> isOn;
        std::function<void(bool)> set;
    };
    void ConnectFullscreen(FullscreenSwitch fullscreen) { m_fullscreen = std::move(fullscreen); }
    bool Fullscreen() const { return m_fullscreen.isOn && m_fullscreen.isOn(); }
    void SetFullscreen(bool on) {
        if (m_fullscreen.set && on != Fullscreen()) m_fullscreen.set(on);
    }

  private:
    int m_frameRate = DefaultFrameRate;
    float m_measured = 0.0f;
    float m_window = 0.0f;
    int m_windowFrames = 0;
    bool m_shutdown = false;
    FullscreenSwitch m_fullscreen;
};

} // namespace Engine::Framework
