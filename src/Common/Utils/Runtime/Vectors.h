// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vectors of the floor grid and the board. Float points are the engine's own Vector2 and
// Vector3 (SDL-free, so the model may use them), named here so the model's code reads in its own
// terms; integer pairs for tiles and cells exist only here.
#include <cstdint>

#include "Engine/Scene/Vector.h"

namespace Common::Utils {

using Engine::Scene::Vector2;
using Engine::Scene::Vector3;

struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

} // namespace Common::Utils
