// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The breeding-box function's saved record. The catalogue is built in code, so nothing is
// saved: the record is written as an empty object.
#include "Game/GameFunction/GameFunctionData.h"

namespace Game::GameFunction::BreedingBox {

class BreedingBoxManagerData final : public GameFunctionData {
  public:
    template <class A> void Describe(A&) {}
};

} // namespace Game::GameFunction::BreedingBox
