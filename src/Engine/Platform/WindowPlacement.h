// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window was: its position and size as a window (kept while it is full screen) and
// whether it was full screen. The game keeps it in the preferences and puts the window back there
// on the next start, clamped to a display that is there now (a monitor may have gone).
#include <vector>

namespace Engine::Platform {

// A display's usable bounds, in SDL's global desktop coordinates: points, not the pixels of
// Scene::PixelRect (they differ on HiDPI displays), so it stays its own type and a display's bounds
// never pass for a viewport.
struct DisplayArea {
    int x = 0, y = 0, w = 0, h = 0;
};

struct WindowPlacement {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool fullscreen = false;

    static constexpr int MinWidth = 320;
    static constexpr int MinHeight = 180;

    // The placement moved and shrunk onto the display that holds most of it (the first display
    // when none does): at least the minimum size, at most the display's, wholly on it.
    WindowPlacement ClampedTo(const std::vector<DisplayArea>& displays) const;

    bool operator==(const WindowPlacement&) const = default;
};

} // namespace Engine::Platform
