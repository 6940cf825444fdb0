// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of the breeding-box catalogue: the room a box offers and its price per box.
#include <cstdint>
#include <string>

#include "Game/GameFunction/BreedingBox/HumidType.h"

namespace Game::GameFunction::BreedingBox {

struct BreedingBoxInfo {
    std::int32_t TypeId = 0;
    HumidType Humid = HumidType::Low;
    std::string Name;
    std::int32_t Size = 0;
    std::int32_t Price = 0;
};

} // namespace Game::GameFunction::BreedingBox
