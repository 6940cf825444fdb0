// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A placement in the making: the colony of one warehouse row and the cabinet and box type chosen
// for it so far. The row makes one per colony it shows; both pick-one screens work on it, so the
// row remembers the choices made last.
#include <cstdint>
#include <memory>

#include "Game/GameFunction/Ant/AntInfo.h"

namespace Game::UI {

class PlaceAntInfo {
  public:
    GameFunction::Ant::AntInfo AntInfo;
    std::int32_t CabinetIndex = 0;
    std::int32_t BreedingBoxTypeId = 0;
};

// How the pick-one screens receive it (the forms' user data).
using PlaceAntInfoPtr = std::shared_ptr<PlaceAntInfo>;

} // namespace Game::UI
