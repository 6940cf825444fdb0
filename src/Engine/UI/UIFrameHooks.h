// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plugs the UI of the loop's world into the frame: at the input step, touch 0 (the mouse on
// desktop) and the wheel go to pointer dispatch; after the world's sprites, the canvases are
// drawn onto the letterboxed canvas, with the hover and keyboard focus outlines over them (see
// KeyboardFocus, which takes the frame's keys after the pointer). Install after the steps that inject input
// (the automation driver), so an injected press is dispatched in the frame it is made.
namespace Engine::Platform {
class FrameLoop;
}

namespace Engine::UI {

class UIFrameHooks {
  public:
    static void Install(Engine::Platform::FrameLoop& loop);
};

} // namespace Engine::UI
