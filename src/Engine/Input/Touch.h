// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One finger (or the left mouse button) as the game sees it in one frame.
#include <cstdint>

#include "Engine/Scene/Vector.h"

namespace Engine::Input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int64_t fingerId = 0;
    TouchPhase phase = TouchPhase::Canceled;
    // Screen coordinates: logical canvas pixels, origin bottom-left, y up.
    Engine::Scene::Vector2 position;
    // Movement since the previous frame.
    Engine::Scene::Vector2 deltaPosition;
};

} // namespace Engine::Input
