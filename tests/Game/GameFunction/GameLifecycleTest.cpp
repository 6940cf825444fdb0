// SPDX-License-Identifier: GPL-3.0-or-later
// The lifecycle of the eight real game functions across entries into the game, saves and runs.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/GameFunction/Avatar/AvatarManager.h"
#include "Game/GameFunction/Collect/CollectManager.h"
#include "Game/GameFunction/IGameFunction.h"
#include "Game/GameFunction/Shop/BaseShop.h"
#include "Game/GameFunction/Shop/ShopManager.h"
#include "Game/Support/GameHarness.h"

namespace {

using Game::Event::TimePassedEventArgs;
using Game::GameFunction::Avatar::AvatarManager;
using Game::GameFunction::Collect::CollectManager;

class GameLifecycle : public ::testing::Test {
  protected:
    TestSupport::GameHarness game{21};
    void Week() {
        game.Fire(TimePassedEventArgs::Creat(7));
        game.Frames(6);
    }
    AvatarManager& Avatar() { return *game.Function<AvatarManager>(); }
};

TEST_F(GameLifecycle, EveryEntryWithoutASaveStartsANewGame) {
    game.EnterGame();
    game.Frame();
    Week();
    EXPECT_EQ(Avatar().Data->Time, 7);
    game.LeaveGame();
    game.EnterGame();
    game.Frame();
    EXPECT_EQ(Avatar().Data->Time, 0);
    EXPECT_EQ(Avatar().Data->Money, 5000);
}

TEST_F(GameLifecycle, EnteringAgainRestoresTheLastSaveExactly) {
    game.EnterGame();
    game.Frame();
    Week();
    game.Save();
    game.Frame();
    Week(); // not saved
    EXPECT_EQ(Avatar().Data->Time, 14);
    game.LeaveGame();
    game.EnterGame();
    game.Frame();
    EXPECT_EQ(Avatar().Data->Time, 7);
}

TEST_F(GameLifecycle, SomeSavedRecordsLoadAndTheOthersStartFresh) {
    game.Settings->Set("Serialize.AvatarManager", R"({"Time":70})");
    ASSERT_TRUE(game.Settings->Save());
    game.Restart();
    game.EnterGame();
    game.Frame();
    EXPECT_EQ(Avatar().Data->Time, 70);
    EXPECT_EQ(Avatar().Data->Money, 0); // loaded: no FirstInit, so no 5000 coins
    EXPECT_EQ(game.Function<CollectManager>()->Data->CurrentTime, 2);
}

TEST_F(GameLifecycle, AfterClearingNoFunctionHearsEvents) {
    game.EnterGame();
    game.Frame();
    game.LeaveGame();
    Week();
    Week();
    EXPECT_EQ(Avatar().Data->Time, 0);
    EXPECT_EQ(game.Functions->Count(), 8u);
}

TEST_F(GameLifecycle, TwoWeeksFiredInOneFrameBothArrive) {
    game.EnterGame();
    game.Frame();
    game.Fire(TimePassedEventArgs::Creat(7));
    game.Fire(TimePassedEventArgs::Creat(7));
    game.Frames(8);
    EXPECT_EQ(Avatar().Data->Time, 14);
}

TEST_F(GameLifecycle, TheAbstractMarketIsNotAGameFunction) {
    game.EnterGame();
    Engine::Log::Capture log;
    EXPECT_EQ(game.Function<Game::GameFunction::Shop::BaseShop>(), nullptr);
    EXPECT_TRUE(log.HasError("GameFunctionManager未找到对应组件Game.GameFunction.Shop.BaseShop,返回null"));
    using MarketFunction = Game::GameFunction::GameFunction<Game::GameFunction::Shop::ShopManagerData>;
    EXPECT_EQ(game.Function<MarketFunction>(), nullptr); // the base of the registered class
    EXPECT_NE(game.Function<Game::GameFunction::Shop::ShopManager>(), nullptr);
}

} // namespace

// What the window close asks about: progress since entering the game or the last save, only while
// a game runs.
TEST_F(GameLifecycle, UnsavedChangesAreThoseSinceEnteringOrTheLastSave) {
    auto& functions = *game.Functions;
    EXPECT_FALSE(functions.HasUnsavedChanges()); // no game yet
    game.EnterGame();
    game.Frame();
    EXPECT_FALSE(functions.HasUnsavedChanges()); // a new game nobody played
    Week();
    EXPECT_TRUE(functions.HasUnsavedChanges());
    game.Save();
    EXPECT_FALSE(functions.HasUnsavedChanges());
    Avatar().SetMoney(Avatar().Data->Money - 1);
    EXPECT_TRUE(functions.HasUnsavedChanges());
    game.LeaveGame(); // leaving drops unsaved progress: nothing left to lose
    EXPECT_FALSE(functions.HasUnsavedChanges());
    game.EnterGame();
    game.Frame();
    EXPECT_FALSE(functions.HasUnsavedChanges()); // entered from the save
}

namespace {

// A record that counts how often it is written out.
class CountedRecord : public Game::GameFunction::IGameFunction {
  public:
    int value = 0;
    mutable int written = 0;
    std::optional<std::string> Save() override { return Record(); }
    void Clear() override {}
    void Update(float) override {}
    void Init() override {}
    std::optional<std::string> Record() const override {
        ++written;
        return std::to_string(value);
    }
};

// A save writes each record once; the unsaved-changes check compares with what that save wrote.
TEST_F(GameLifecycle, ASaveWritesEachRecordOnceAndIsWhatLaterChangesAreMeasuredBy) {
    auto& functions = *game.Functions;
    game.EnterGame();
    game.Frame();
    auto counted = std::make_unique<CountedRecord>();
    CountedRecord& record = *counted;
    functions.Register(std::move(counted));
    ASSERT_TRUE(functions.SaveFunction());
    EXPECT_EQ(record.written, 1);
    EXPECT_FALSE(functions.HasUnsavedChanges());
    record.value = 2;
    EXPECT_TRUE(functions.HasUnsavedChanges());
}

} // namespace
