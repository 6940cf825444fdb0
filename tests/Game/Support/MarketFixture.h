#pragma once
// A small game for the market and collection tests: a real event service, the catalogues the
// market and the board look up, and a recorder of the events they fire, in delivery order.
#include <gtest/gtest.h>

#include <memory>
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
    MarketFixture() {
        Game::Base::GameEntry::Reset();
        Game::Base::GameEntry::Event = &events;
        Game::Base::GameEntry::Function = &functions;
        Engine::Random::Shared().Seed(20261223);
    }
    void SetUp() override {}
    ~MarketFixture() override {
        events.ClearQueue();
        Game::Base::GameEntry::Reset();
    }

    Engine::Event::EventService events;
    Game::GameFunction::GameFunctionManager functions;
    Game::GameFunction::Ant::AntManager& ants = Add<Game::GameFunction::Ant::AntManager>();
    Game::GameFunction::BreedingBox::BreedingBoxManager& boxes =
        Add<Game::GameFunction::BreedingBox::BreedingBoxManager>();

  private:
    // Registered and initialised as a fresh game would: no save, so a new record.
    template <class T> T& Add() {
        auto function = std::make_unique<T>();
        T& ref = *function;
        functions.Register(std::move(function));
        ref.Init();
        return ref;
    }
};

} // namespace MarketTest
