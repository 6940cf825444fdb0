// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weekly population model of a colony and the two rules that join a species with a box
// (capacity and fit). Pure arithmetic on catalogue rows, so the managers only look rows up.
//
// The model is 32-bit float arithmetic evaluated in the order written (the build forbids
// contraction into fused multiply-adds), with one comparison in double; results are truncated
// toward zero and saturate at the int32 bounds.
#include <cstdint>

#include "Game/GameFunction/Ant/AntInfo.h"
#include "Game/GameFunction/Ant/AntRaceInfo.h"

namespace Game::GameFunction::Ant {

class AntGrowthModel {
  public:
    // Workers of this species that a box of `boxSize` holds comfortably; 0 when even one
    // worker does not fit.
    static std::int32_t Capacity(std::int32_t boxSize, std::int32_t speciesSize);

    // Eggs laid per queen and day, as a share of the species' fertility.
    static float LayingRate(std::int32_t workers, std::int32_t capacity);

    // Ages `info` by `days` in a box of `boxSize`.
    static void Apply(AntInfo& info, std::int32_t days, const AntRaceInfo& race, std::int32_t boxSize);

    // A box fits a colony when its workers need strictly less room than the box offers.
    static bool Fits(const AntInfo& info, std::int32_t speciesSize, std::int32_t boxSize);
};

} // namespace Game::GameFunction::Ant
