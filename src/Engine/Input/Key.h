// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys the game answers besides the back key, by what they mean on a desktop: confirming,
// moving a focus, panning and zooming. Several physical keys can be one Key (Enter and the keypad's
// Enter; + on the main row, = under it, and the keypad's +; a digit on the main row or the keypad).
namespace Engine::Input {

enum class Key {
    Enter,
    Space,
    Tab,
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    ZoomIn,
    ZoomOut,
    Digit1,
    Digit2,
    Digit3,
    Count
};

} // namespace Engine::Input
