#pragma once
// A small game for the market and collection tests: a real event service, the catalogues the
// market and the board look up, and a recorder of the events they fire, in delivery order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Event/EventService.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"
#include "Game/GameFunction/GameFunctionManager.h"

namespace MarketTest {

class MarketFixture : public testing::Test {
  protected:
    void SetUp() override {
        Game::Base::GameEntry::Event = &events;
        functions.Put(&ants);
        functions.Put(&boxes);
        Game::Base::GameEntry::Function = &functions;
        Engine::Random::Shared().Seed(20261223);
    }
    void TearDown() override {
        events.ClearQueue();
        Game::Base::GameEntry::Event = nullptr;
        Game::Base::GameEntry::Function = nullptr;
    }

    Engine::Event::EventService events;
    Game::GameFunction::GameFunctionManager functions;
    Game::GameFunction::Ant::AntManager ants;
    Game::GameFunction::BreedingBox::BreedingBoxManager boxes;
};

} // namespace MarketTest
