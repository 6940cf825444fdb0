// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model's fixture for the market and collection tests: the catalogues the market and the
// board look up, on a fixed seed.
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"
#include "Game/Support/GameTest.h"

namespace MarketTest {

class MarketFixture : public TestSupport::GameTest {
  protected:
    MarketFixture() : GameTest(20261223) {}

    Game::GameFunction::Ant::AntManager& ants = Add<Game::GameFunction::Ant::AntManager>();
    Game::GameFunction::BreedingBox::BreedingBoxManager& boxes =
        Add<Game::GameFunction::BreedingBox::BreedingBoxManager>();
};

} // namespace MarketTest
