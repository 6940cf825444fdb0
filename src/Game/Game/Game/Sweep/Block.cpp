// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Game/Sweep/Block.h"

namespace Game::Sweep {

// ClearGame runs this on every cell, so stale neighbour counts never carry over.
void Block::Reset() {
    IsVisible = false;
    PrizeId = -1;
    NearPriceNumber = 0;
    IsOpen = false;
}

} // namespace Game::Sweep
