// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep board: neighbour order, prize placement, flood opening, steps, the end of a trip,
// and the order in which its events arrive.
#include "Game/Game/Sweep/SweepGame.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Event/Collection/ClickBlockEventArgs.h"
#include "Game/Support/EventRecorder.h"
#include "Game/Support/MarketFixture.h"

namespace MarketTest {
namespace {

using TestSupport::EventRecorder;

using Game::Sweep::Block;
using Game::Sweep::SweepGame;
using Position = SweepGame::Position;

// The two endings as the recorder writes them. They arrive at different points: the used-up steps
// are reported before the award for the same click, the last prize only after its award.
const std::string StepsUsedUp = "finish 步数已使用完毕，游戏结束";
const std::string AllFound = "finish 已获得所有奖励";

// Copies positions out of the block pointers in the same order, so a failed comparison concerns
// coordinates and not addresses. The pointers must not be null.
std::vector<Position> Positions(const std::vector<Block*>& blocks) {
    std::vector<Position> out;
    for (const Block* b : blocks)
        out.push_back(b->Position);
    return out;
}

class SweepGameTest : public MarketFixture {
  protected:
    // A started board with no random prizes, for hand-made layouts.
    void StartEmpty(int size) {
        // StartGame needs a board to work on, so InitGame comes first. Starting with 0 prizes
        // still gives the ten steps and makes the board accept clicks.
        game.InitGame(size);
        game.StartGame(0);
    }
    // Puts prize `id` on a cell the way StartGame does, counting it in every neighbour.
    void PutPrize(Position pos, int id) {
        // Touches only the cells. The prize itself must be registered with GenPrize(n), which
        // provides keys 0 to n - 1; otherwise opening the cell has nothing to award. Use each cell
        // once, since a second call would count it twice in its neighbours.
        game.GetBlock(pos)->PrizeId = id;
        for (Block* near : game.GetNearBlocks(pos))
            ++near->NearPriceNumber;
    }
    // Calls the board directly, without the event bus, then delivers what the click queued. The
    // result holds the lines since the last Deliver, so tests that start a trip with prizes
    // deliver once beforehand to begin from an empty record.
    std::vector<std::string> Click(Position pos) {
        game.ClickBlock(pos);
        return recorder.Deliver();
    }

    SweepGame game;
    EventRecorder recorder{events};
};

TEST_F(SweepGameTest, NeighboursComeInTheFixedOrderAndStayOnTheBoard) {
    game.InitGame(6);
    struct Case {
        Position pos;
        std::vector<Position> near;
    };
    // The order is left, right, y - 1, y + 1, then the diagonals (+1,+1), (+1,-1), (-1,-1),
    // (-1,+1), as the inner cell (2,3) shows in full. Cells on an edge or corner skip the missing
    // ones and keep the order of the rest. The flood depends on this order.
    const Case cases[] = {
        {{0, 0}, {{1, 0}, {0, 1}, {1, 1}}},
        {{5, 5}, {{4, 5}, {5, 4}, {4, 4}}},
        {{2, 0}, {{1, 0}, {3, 0}, {2, 1}, {3, 1}, {1, 1}}},
        {{2, 3}, {{1, 3}, {3, 3}, {2, 2}, {2, 4}, {3, 4}, {3, 2}, {1, 2}, {1, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pos.x) + "," + std::to_string(c.pos.y));
        EXPECT_EQ(Positions(game.GetNearBlocks(c.pos)), c.near);
    }
}

TEST_F(SweepGameTest, InitGameMakesAnIdleBoardOfEmptyHiddenCells) {
    game.InitGame(6);
    // An idle board counts as finished, which is why it ignores clicks until StartGame runs.
    EXPECT_TRUE(game.IsGameFinish);
    EXPECT_EQ(game.Step, 0);
    const auto& map = game.GetAllBlocks();
    ASSERT_EQ(map.size(), 6u);
    for (int x = 0; x < 6; ++x) {
        ASSERT_EQ(map[x].size(), 6u);
        for (int y = 0; y < 6; ++y) {
            const Block& b = map[x][y];
            EXPECT_EQ(b.Position, (Position{x, y}));
            EXPECT_EQ(b.PrizeId, -1);
            EXPECT_FALSE(b.IsVisible || b.IsOpen);
            EXPECT_EQ(b.NearPriceNumber, 0);
        }
    }
}

TEST_F(SweepGameTest, StartGamePlacesDistinctPrizesAndCountsThemAround) {
    game.InitGame(6);
    game.StartGame(6);
    EXPECT_FALSE(game.IsGameFinish);
    EXPECT_EQ(game.Step, 10);
    EXPECT_TRUE(game.IsListening());
    EXPECT_EQ(game.PrizeCount(), 6u);
    std::set<int> ids;
    for (const auto& column : game.GetAllBlocks()) {
        for (const Block& b : column) {
            if (b.HasPrize()) ids.insert(b.PrizeId);
            // Counts the neighbouring prizes afresh, so the stored number is checked against the
            // board and not against the code that filled it.
            int around = 0;
            for (Block* near : game.GetNearBlocks(b.Position))
                around += near->HasPrize() ? 1 : 0;
            EXPECT_EQ(b.NearPriceNumber, around);
        }
    }
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(recorder.Deliver().empty());
}

TEST_F(SweepGameTest, MorePrizesThanCellsWarnsAndListensToNothing) {
    game.InitGame(6);
    // One more than the 36 cells of a 6 by 6 board.
    game.StartGame(37);
    EXPECT_EQ(recorder.Deliver(), (std::vector<std::string>{"notice 警告|奖励数量超过理论最大数量"}));
    EXPECT_FALSE(game.IsListening());
    EXPECT_EQ(game.PrizeCount(), 0u);
    // Sent through the event bus on purpose: a board that refused to start must not be subscribed,
    // so the event reaches nobody and the cell stays shut.
    events.Fire(nullptr, Game::Event::ClickBlockEventArgs::Creat({0, 0}));
    EXPECT_TRUE(recorder.Deliver().empty());
    EXPECT_FALSE(game.GetBlock({0, 0})->IsOpen);
}

TEST_F(SweepGameTest, AsManyPrizesAsCellsFillsTheBoard) {
    game.InitGame(6);
    game.StartGame(36);
    for (const auto& column : game.GetAllBlocks()) {
        for (const Block& b : column)
            EXPECT_TRUE(b.HasPrize());
    }
}

TEST_F(SweepGameTest, PrizeCellOpensAloneUsesAStepAndIsAwardedAfterTheClick) {
    StartEmpty(6);
    game.GenPrize(2);
    PutPrize({3, 3}, 0);
    // The second prize keeps the trip running; if the first were the only one, its award would
    // also bring the line for all prizes found.
    PutPrize({0, 5}, 1);
    // The award comes after the step because it is made when the prize event is delivered, not
    // inside the click. Key 0 gives colony 1.
    EXPECT_EQ(Click({3, 3}), (std::vector<std::string>{"open 3,3", "prize 0", "step", "ant #1"}));
    EXPECT_EQ(game.Step, 9);
    EXPECT_EQ(game.PrizeCount(), 1u);
    ASSERT_EQ(recorder.Ants.size(), 1u);
    EXPECT_EQ(recorder.Ants[0].QueenNumber, 1);
    EXPECT_EQ(recorder.Ants[0].Time, 1);
    for (Block* near : game.GetNearBlocks({3, 3}))
        EXPECT_FALSE(near->IsVisible);
}

// 3x3 board, one prize in the corner (2,2): the flood from (0,0) opens every other cell, depth
// first in neighbour order, and costs one step.
TEST_F(SweepGameTest, ZeroCellFloodsItsRegionAndBorderDepthFirstForOneStep) {
    StartEmpty(3);
    game.GenPrize(1);
    PutPrize({2, 2}, 0);
    // From (0,0) the flood goes right to (1,0) and (2,0), whose neighbours (2,1) and (1,1) touch
    // the prize and stop it. Back at (1,0) the next unopened neighbour is (0,1), which leads to
    // (0,2) and finally (1,2).
    EXPECT_EQ(Click({0, 0}),
              (std::vector<std::string>{"open 0,0", "open 1,0", "open 2,0", "open 2,1", "open 1,1",
                                        "open 0,1", "open 0,2", "open 1,2", "step"}));
    EXPECT_EQ(game.Step, 9);
    EXPECT_FALSE(game.GetBlock({2, 2})->IsOpen);
    EXPECT_FALSE(game.IsGameFinish);
}

TEST_F(SweepGameTest, FloodStopsAtNumberedCellsAndNeverOpensPrizes) {
    StartEmpty(6);
    game.GenPrize(6);
    // The wall gives every cell at x = 2 a number, so the flood opens that column as its border
    // and goes no further; columns 4 and 5 cannot be reached.
    for (int y = 0; y < 6; ++y)
        PutPrize({3, y}, y); // a wall of prizes at x = 3
    Click({0, 0});
    for (const auto& column : game.GetAllBlocks()) {
        for (const Block& b : column) {
            SCOPED_TRACE(std::to_string(b.Position.x) + "," + std::to_string(b.Position.y));
            EXPECT_EQ(b.IsOpen, b.Position.x <= 2);
        }
    }
    EXPECT_EQ(game.PrizeCount(), 6u);
}

TEST_F(SweepGameTest, TenOpeningsEndTheTripAndShowEveryCell) {
    game.InitGame(6);
    game.StartGame(36); // every cell a prize: each click opens exactly one cell
    recorder.Deliver();
    std::vector<std::string> last;
    // Ten different cells along the rows: i = 9 is the last and opens (3,1). Only its lines are
    // kept for the check.
    for (int i = 0; i < 10; ++i)
        last = Click({i % 6, i / 6});
    const int id = game.GetBlock({3, 1})->PrizeId; // prize key k holds the colony numbered k + 1
    EXPECT_EQ(last, (std::vector<std::string>{"open 3,1", "prize " + std::to_string(id), "step", StepsUsedUp,
                                              "ant #" + std::to_string(id + 1)}));
    EXPECT_TRUE(game.IsGameFinish);
    EXPECT_EQ(game.Step, 0);
    // The end of the trip makes unopened cells visible without opening them, so the two flags
    // differ here.
    EXPECT_TRUE(game.GetBlock({5, 5})->IsVisible);
    EXPECT_FALSE(game.GetBlock({5, 5})->IsOpen);
    EXPECT_TRUE(Click({5, 5}).empty()); // finished: clicks are ignored
}

TEST_F(SweepGameTest, TenthStepOnTheLastPrizeFinishesTwiceAndStillAwards) {
    StartEmpty(6);
    game.GenPrize(4);
    PutPrize({0, 0}, 0);
    PutPrize({5, 0}, 1);
    PutPrize({0, 5}, 2);
    PutPrize({5, 5}, 3);
    // Awards three prizes without opening their cells, which would cost steps. Delivering
    // afterwards removes those awards from the record.
    for (int id : {1, 2, 3})
        game.GetBlockPrize(id); // found earlier: one prize is left
    recorder.Deliver();
    // The neighbours of three prize corners. Each has the number 1, so it opens alone and costs
    // one step, leaving 10 - 9 = 1 for the last prize.
    const Position numbered[] = {{1, 0}, {0, 1}, {1, 1}, {4, 0}, {5, 1}, {4, 1}, {0, 4}, {1, 5}, {1, 4}};
    for (const Position& p : numbered)
        EXPECT_EQ(Click(p).size(), 2u); // open + step
    EXPECT_EQ(game.Step, 1);
    // Both endings are reached by one click. The steps run out during the click, while the last
    // prize is counted as found only at its award, so a finished trip must still hand it over.
    EXPECT_EQ(Click({0, 0}),
              (std::vector<std::string>{"open 0,0", "prize 0", "step", StepsUsedUp, "ant #1", AllFound}));
    EXPECT_EQ(game.PrizeCount(), 0u);
}

TEST_F(SweepGameTest, FindingAllPrizesEndsTheTrip) {
    StartEmpty(6);
    game.GenPrize(6);
    // Six prizes on the diagonal take six of the ten steps, so the trip ends through the prizes
    // with 4 steps left.
    for (int i = 0; i < 6; ++i)
        PutPrize({i, i}, i);
    std::vector<std::string> last;
    for (int i = 0; i < 6; ++i)
        last = Click({i, i});
    EXPECT_EQ(last, (std::vector<std::string>{"open 5,5", "prize 5", "step", "ant #6", AllFound}));
    EXPECT_TRUE(game.IsGameFinish);
    EXPECT_EQ(game.Step, 4);
    EXPECT_EQ(recorder.Ants.size(), 6u);
}

TEST_F(SweepGameTest, ClicksOnOpenCellsOffTheBoardOrOnAnIdleBoardCostNothing) {
    game.InitGame(6);
    EXPECT_TRUE(Click({0, 0}).empty()); // idle
    game.StartGame(36);
    recorder.Deliver();
    Click({1, 1});
    struct Case {
        Position pos;
    };
    // An open cell, one cell beyond three of the edges, and the smallest int, which is written as
    // a subtraction because 2147483648 does not fit an int literal. The step count stays at 9,
    // paid by the click on (1,1) alone.
    for (const auto& c :
         {Case{{1, 1}}, Case{{-1, 0}}, Case{{6, 2}}, Case{{0, 6}}, Case{{-2147483647 - 1, 0}}}) {
        EXPECT_TRUE(Click(c.pos).empty());
    }
    EXPECT_EQ(game.Step, 9);
}

TEST_F(SweepGameTest, BoardReceivesClicksAsEventsWhileATripRuns) {
    game.InitGame(6);
    game.StartGame(36);
    recorder.Deliver();
    // Unlike Click, this takes the route of a real click: the event waits until Deliver hands it
    // to the listening board, and the same Deliver also brings the events that the board raises in
    // turn.
    events.Fire(nullptr, Game::Event::ClickBlockEventArgs::Creat({2, 4}));
    const int id = game.GetBlock({2, 4})->PrizeId;
    EXPECT_EQ(recorder.Deliver(), (std::vector<std::string>{"open 2,4", "prize " + std::to_string(id), "step",
                                                            "ant #" + std::to_string(id + 1)}));
}

TEST_F(SweepGameTest, APrizeIsAwardedOnceEvenIfItsEventComesTwice) {
    StartEmpty(6);
    game.GenPrize(2);
    PutPrize({0, 0}, 0);
    game.GetBlockPrize(0);
    game.GetBlockPrize(0);
    // Key 7 was never registered, as GenPrize(2) gives only 0 and 1, so asking for it must neither
    // award anything nor change the count.
    game.GetBlockPrize(7);
    EXPECT_EQ(recorder.Deliver(), (std::vector<std::string>{"ant #1"}));
    EXPECT_EQ(game.PrizeCount(), 1u);
}

TEST_F(SweepGameTest, ClearingStopsListeningAndResetsEveryCell) {
    game.InitGame(6);
    game.ClearGame(); // never started: stays idle, reports nothing
    EXPECT_TRUE(game.IsGameFinish);
    EXPECT_TRUE(recorder.Deliver().empty());

    // No new InitGame is needed: clearing empties the cells but keeps the board and its size.
    game.StartGame(6);
    Click({0, 0});
    game.ClearGame();
    EXPECT_FALSE(game.IsListening());
    EXPECT_TRUE(game.IsGameFinish);
    for (const auto& column : game.GetAllBlocks()) {
        for (const Block& b : column) {
            EXPECT_FALSE(b.IsOpen || b.IsVisible || b.HasPrize());
            EXPECT_EQ(b.NearPriceNumber, 0);
        }
    }
    // After clearing, the board has unsubscribed, so a late click event opens nothing and reports
    // nothing.
    events.Fire(nullptr, Game::Event::ClickBlockEventArgs::Creat({3, 3}));
    EXPECT_TRUE(recorder.Deliver().empty());
}

TEST_F(SweepGameTest, RestartingAnUnclearedFullBoardStartsAfresh) {
    game.InitGame(6);
    game.StartGame(36);
    // With 36 prizes on 36 cells the second start only works if it empties the board first; the
    // count of 36 afterwards shows that each cell was filled again.
    game.StartGame(36); // would find no free cell if the old prizes stayed
    int prizes = 0;
    for (const auto& column : game.GetAllBlocks()) {
        for (const Block& b : column)
            prizes += b.HasPrize() ? 1 : 0;
    }
    EXPECT_EQ(prizes, 36);
    EXPECT_TRUE(game.IsListening());
}

TEST_F(SweepGameTest, LogWritesOneLinePerColumn) {
    game.InitGame(2);
    // The capture must exist before Log runs. The whole board arrives as one log entry, with a
    // line break after each column and two spaces after every cell, the last one included.
    Engine::Log::Capture capture;
    game.Log();
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "[prize=-1,IsVisible=False]  [prize=-1,IsVisible=False]  \n"
                                       "[prize=-1,IsVisible=False]  [prize=-1,IsVisible=False]  \n");
}

} // namespace
} // namespace MarketTest
