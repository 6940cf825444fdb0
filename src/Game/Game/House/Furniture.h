// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One piece of furniture on a floor: its rectangle plus the stacking it is drawn with.
#include <cstdint>

#include "Game/House/AABB.h"

namespace Game::House {

class Furniture : public AABB {
  public:
    Furniture() = default;

    std::int32_t InstanceId = 0;
    float Hight = 0.0f;     // height of one layer
    std::int32_t Layer = 0; // stacked layers
};

} // namespace Game::House
