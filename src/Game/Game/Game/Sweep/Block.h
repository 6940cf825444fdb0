// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One cell of the sweep board: where it is, which prize it hides (-1 for none), how many
// prizes its neighbours hide, and whether it has been shown or opened.
#include <cstdint>

#include "Common/Utils/Runtime/Vectors.h"

namespace Game::Sweep {

class Block {
  public:
    Block() = default;
    Block(std::int32_t x, std::int32_t y) : Position{x, y} {}

    Common::Utils::Vector2Int Position{};
    std::int32_t PrizeId = -1;
    bool IsVisible = false;
    std::int32_t NearPriceNumber = 0;
    bool IsOpen = false;

    bool HasPrize() const { return PrizeId != -1; }
    // Back to an empty, hidden cell (the position stays).
    void Reset();
};

} // namespace Game::Sweep
