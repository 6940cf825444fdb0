// SPDX-License-Identifier: GPL-3.0-or-later
// The collection screen over the real layout and a new game's allowance: the count colours, a
// trip from start to its end dialogs, leaving mid-trip, and one screen at a time.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text/RichText.h"
#include "Game/Game/Sweep/SweepGame.h"
#include "Game/GameFunction/Collect/CollectManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/Support/TradingWorld.h"
#include "Game/UI/UIForm/BottomUIForm.h"
#include "Game/UI/UIForm/Collection/BlockItem.h"
#include "Game/UI/UIForm/Collection/BlockItemManager.h"
#include "Game/UI/UIForm/Collection/CollectionUIForm.h"
#include "Support/Contrast.h"

namespace {

using namespace Game::UI;
using Game::GameFunction::Collect::CollectManager;
using Game::Sweep::Block;
using TradingTest::TradingWorld;

// Fixture that works the screen through its buttons and reads the trip from CollectManager and its
// SweepGame, so a test can hold the labels on screen against the state of the model behind them.
class CollectionScreenTest : public ::testing::Test, public TradingWorld {
  protected:
    CollectManager& Trips() { return *Function<CollectManager>(); }
    // Asks the manager for its game on every call and dereferences the result, so the manager must
    // already hold one.
    Game::Sweep::SweepGame& Board() { return *Trips().game(); }

    // Goes through the bottom bar, as a player would, and opens that bar anew on every call. The
    // frames in between let the form load before it is looked up.
    CollectionUIForm* OpenScreen() {
        auto* bar = Open<BottomUIForm>("Default");
        bar->OpenCollectionUI();
        Frames(3);
        return Form<CollectionUIForm>();
    }
    // Empty until a trip has started, then 36 cells in x-major order: index 8 is the cell at (8 /
    // 6, 8 % 6) = (1, 2). The list is a snapshot of the rows shown at the time of the call.
    std::vector<BlockItem*> Cells(CollectionUIForm* f) {
        return ShownRows<BlockItem>(f->m_manager->itemRoot);
    }
    // Does not check that the trip began, because a start with no trips left is refused through
    // this same press; callers look at the outcome.
    void Start(CollectionUIForm* f) {
        f->BeginButton->Press();
        Frames(2);
    }
    void Tap(BlockItem* cell) {
        cell->ClickButton->Press();
        Frames(3);
    }
    // Adds up the list sizes over all ant types. Only the difference between two calls says how
    // many colonies were won, since a new game may already own some.
    std::size_t Colonies() {
        std::size_t n = 0;
        for (auto& [type, list] : Function<Game::GameFunction::Inventory::InventoryManager>()->AntMap())
            n += list.size();
        return n;
    }
};

// The empty string means "no colour of its own": both 7 and -1 give it, and a cell that gets it
// leaves its text alone.
TEST(BlockItemColours, CountsZeroToSixHaveTheirColoursAndHigherKeepsTheText) {
    const std::pair<int, const char*> table[] = {{0, "#4a2c17ff"}, {1, "blue"},      {2, "green"},
                                                 {3, "red"},       {4, "#0000a0ff"}, {5, "#a52a2aff"},
                                                 {6, "#00ffffff"}, {7, ""},          {-1, ""}};
    for (const auto& [count, colour] : table)
        EXPECT_EQ(BlockItem::CountMarkup(count), colour) << count;
}

// The counts read at a glance on the cell's face, opened (white) or left unopened (its tint):
// the face's middle, where the count sits, against the count's colour.
TEST_F(CollectionScreenTest, TheZeroAndTheBlueCountsStandOutFromBothCellFaces) {
    CollectionUIForm* f = OpenScreen();
    Start(f);
    BlockItem* cell = Cells(f).at(0);
    // ShownSprite is a path relative to the source tree, so the real art is measured and the test
    // needs those files on disk.
    SDL_Surface* art = IMG_Load((std::string(QUILLARA_SOURCE_DIR) + "/" + cell->ShownSprite).c_str());
    ASSERT_NE(art, nullptr) << cell->ShownSprite;
    // RGBA32 puts the bytes in memory as R, G, B, A on either byte order, which is what lets the
    // loop below read p[0] to p[2] as red, green and blue.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(art, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(art);
    double sum[3] = {0, 0, 0};
    int n = 0;
    // Only the middle half in each direction is averaged, which keeps the border of the art out.
    // For a height of 64 the rows are 16 to 47. The inner loop's increment counts the pixels in n.
    for (int y = rgba->h / 4; y < rgba->h * 3 / 4; ++y)
        for (int x = rgba->w / 4; x < rgba->w * 3 / 4; ++x, ++n) {
            // Rows are stepped by pitch, the byte length of a stored row, because it can be larger
            // than width times 4.
            const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            for (int c = 0; c < 3; ++c)
                sum[c] += p[c];
        }
    SDL_FreeSurface(rgba);
    // Multiplies the average of each channel by the tint, rounds by adding 0.5 and packs the
    // result as 0xRRGGBB. An average of 255 under a tint of 0.8 gives 204.
    auto face = [&](Engine::Scene::Color tint) {
        const float t[3] = {tint.r, tint.g, tint.b};
        std::uint32_t rgb = 0;
        for (int c = 0; c < 3; ++c)
            rgb = rgb << 8 | static_cast<std::uint32_t>(sum[c] / n * t[c] + 0.5);
        return rgb;
    };
    for (int count : {0, 1, 4}) {
        Engine::Scene::Color ink;
        // The markup colours come both as names ("blue") and as hex, so they go through the parser
        // the rich text itself offers.
        ASSERT_TRUE(Engine::UI::Text::RichText::ParseColor(BlockItem::CountMarkup(count), ink));
        // Alpha is dropped and the order matches face(): "#4a2c17ff" becomes 0x4a2c17.
        const std::uint32_t inkRgb = std::uint32_t{ink.R8()} << 16 | std::uint32_t{ink.G8()} << 8 | ink.B8();
        for (auto tint : {Engine::Scene::Color::White(), BlockItem::NotOpenedTint})
            EXPECT_GE(Tests::ContrastRatio(inkRgb, face(tint)), 4.5)
                << "count " << count << " on a face tinted " << tint.r;
    }
}

TEST_F(CollectionScreenTest, BeforeTheFirstStartTheBoardTellsTheRules) {
    CollectionUIForm* f = OpenScreen();
    ASSERT_NE(f->RulesText, nullptr);
    EXPECT_TRUE(f->RulesText->Object()->ActiveInHierarchy());
    // Looks for the key facts rather than the whole text, so the wording around them may change
    // while the numbers may not.
    for (const char* rule : {"6窝蚂蚁", "10步", "周围8格", "仓库"})
        EXPECT_NE(Text(f->RulesText).find(rule), std::string::npos) << rule;
    Start(f);
    EXPECT_FALSE(f->RulesText->Object()->ActiveInHierarchy()) << "the board takes its place";
    // The qualified call skips the screen's own Close(), which would ask for confirmation now that
    // a trip is running.
    f->BaseUILogic::Close(true);
    Frames(2);
    f = OpenScreen();
    EXPECT_TRUE(f->RulesText->Object()->ActiveInHierarchy()) << "every opening starts with them";
}

TEST_F(CollectionScreenTest, CellsDrawTheirCountPrizeAndOpenedBackground) {
    CollectionUIForm* f = OpenScreen();
    Start(f);
    BlockItem* cell = Cells(f).at(0);
    // The cell keeps reading this local block on each ResetUI, so changing its fields is enough to
    // drive the display, and the block must live as long as the cell is used here.
    Block block(0, 0);
    cell->SetInfo(&block);
    EXPECT_FALSE(cell->Text->Object()->ActiveSelf());
    EXPECT_FALSE(cell->Prize->Object()->ActiveSelf());
    EXPECT_EQ(cell->Bg->color, BlockItem::NotOpenedTint);

    // The counts must rise in order: at 7 the cell still carries the text written for 6, which is
    // what the expectation for 7 relies on.
    for (int count = 0; count <= 7; ++count) {
        block.IsVisible = block.IsOpen = true;
        block.NearPriceNumber = count;
        cell->ResetUI();
        EXPECT_TRUE(cell->Text->Object()->ActiveSelf());
        const int shown = count <= 6 ? count : 6; // beyond six the text stays
        EXPECT_EQ(cell->Text->Text(), "<color=" + std::string(BlockItem::CountMarkup(shown)) + ">" +
                                          std::to_string(shown) + "</color>");
        EXPECT_EQ(cell->Bg->color, Engine::UI::Color::White());
    }
    // IsVisible is still true from the loop and the count is still 7, so this shows that a prize
    // replaces the number and that the tint depends on IsOpen, not on IsVisible.
    block.PrizeId = 2;
    block.IsOpen = false; // shown at the end of a trip, never opened
    cell->ResetUI();
    EXPECT_FALSE(cell->Text->Object()->ActiveSelf());
    EXPECT_TRUE(cell->Prize->Object()->ActiveSelf());
    EXPECT_EQ(cell->Bg->color, BlockItem::NotOpenedTint);
}

TEST_F(CollectionScreenTest, OpensEmptyAndAStartSpendsATripAndLaysOutTheBoardXMajor) {
    CollectionUIForm* f = OpenScreen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Text(f->StepText), "10");
    EXPECT_TRUE(f->BeginButton->Object()->ActiveSelf());
    EXPECT_TRUE(Cells(f).empty());
    EXPECT_EQ(Text(f->infoText), "");

    // Two trips make the spending visible: one start must leave exactly 1.
    Trips().SetCurrentTime(2);
    Start(f);
    EXPECT_EQ(Trips().CurrentTime(), 1);
    EXPECT_FALSE(f->BeginButton->Object()->ActiveSelf());
    EXPECT_EQ(Text(f->StepText), "10");
    auto cells = Cells(f);
    ASSERT_EQ(cells.size(), 36u);
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(cells[i]->Position(), (Common::Utils::Vector2Int{i / 6, i % 6})) << i;
        EXPECT_FALSE(cells[i]->Text->Object()->ActiveSelf());
        EXPECT_FALSE(cells[i]->Prize->Object()->ActiveSelf());
    }
}

// A save holding a negative count gives no trip either, let alone endless ones.
TEST_F(CollectionScreenTest, WithNoTripLeftTheStartIsRefusedAndTheBoardUntouched) {
    // Each pass opens the screen afresh. The count is set once the form is open, and it must come
    // back unchanged, negative values included.
    for (int left : {0, -1, -5}) {
        SCOPED_TRACE(left);
        CollectionUIForm* f = OpenScreen();
        Trips().SetCurrentTime(left);
        Frames(1);
        // Drops whatever was announced earlier, so the single notice counted below can only come
        // from this start.
        Notices.clear();
        Start(f);
        ASSERT_EQ(Notices.size(), 1u);
        EXPECT_EQ(Notices[0].Title, "开启失败");
        EXPECT_EQ(Notices[0].Content, "次数不足，请等待下周后，再尝试挑战，挑战次数最多保存3次");
        EXPECT_EQ(Trips().CurrentTime(), left);
        EXPECT_TRUE(Board().IsGameFinish);
        EXPECT_TRUE(f->BeginButton->Object()->ActiveSelf());
        EXPECT_TRUE(Cells(f).empty());
        // No trip is running, so the close needs no confirmation; Settle lets it finish before the
        // next pass opens the screen again.
        f->Close();
        Settle();
    }
}

// Every prize opened logs its colony, which lands in the warehouse; the steps count down.
TEST_F(CollectionScreenTest, AWholeTripLogsEveryColonyWonAndEndsWithItsDialog) {
    CollectionUIForm* f = OpenScreen();
    Start(f);
    // Taken after the start and before the first tap, so the difference at the end holds just what
    // this trip brought in.
    const std::size_t before = Colonies();
    int taps = 0;
    // The board has 36 cells, so the second condition ends the loop even if the game never reports
    // its finish; the assertion after it then fails instead of hanging.
    while (!Board().IsGameFinish && taps < 36) {
        // Takes the first unopened cell each turn, whatever lies under it, so the trip may end by
        // steps or by prizes. The checks below hold for both endings.
        for (BlockItem* cell : Cells(f))
            if (!cell->Shown()->IsOpen) {
                Tap(cell);
                break;
            }
        ++taps;
        if (!Board().IsGameFinish) {
            EXPECT_EQ(Text(f->StepText), std::to_string(Board().Step));
        }
    }
    ASSERT_TRUE(Board().IsGameFinish);
    Frames(3);
    const std::size_t won = Colonies() - before;
    std::size_t lines = 0;
    // The search resumes one byte past each hit, so no occurrence is counted twice.
    for (std::size_t at = 0; (at = f->Log().find("获得", at)) != std::string::npos; at += 1)
        ++lines;
    EXPECT_EQ(lines, won);
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_EQ(Text(TopDialog()->TitleText), "野采结束");
    const std::string content = Text(TopDialog()->ContentText);
    // A search from the back limited to position 0 is a "starts with" test: the content has to
    // open with the reason.
    EXPECT_EQ(content.rfind("因", 0), 0u);
    EXPECT_NE(content.find(",确认后，可退出该界面"), std::string::npos);
    for (BlockItem* cell : Cells(f)) // the whole board is shown at the end
        EXPECT_TRUE(cell->Text->Object()->ActiveSelf() || cell->Prize->Object()->ActiveSelf());
}

TEST_F(CollectionScreenTest, TheLastStepOnTheLastPrizeShowsBothEndDialogsStepsFirst) {
    CollectionUIForm* f = OpenScreen();
    Start(f);
    std::vector<BlockItem*> prizes;
    for (BlockItem* cell : Cells(f))
        if (cell->Shown()->HasPrize()) prizes.push_back(cell);
    ASSERT_EQ(prizes.size(), 6u);
    // With as many steps as prizes, the sixth tap spends the last step and wins the last prize
    // together, so both end conditions come true in one move.
    Board().Step = static_cast<int>(prizes.size());
    for (BlockItem* cell : prizes)
        Tap(cell);
    Frames(3);
    auto dialogs = Dialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(Text(dialogs[0]->ContentText), "因步数已使用完毕，游戏结束,确认后，可退出该界面");
    EXPECT_EQ(Text(dialogs[1]->ContentText), "因已获得所有奖励,确认后，可退出该界面");
}

TEST_F(CollectionScreenTest, LeavingMidTripAsksFirstAndOtherwiseClosesAtOnce) {
    CollectionUIForm* f = OpenScreen();
    f->Close(); // no trip yet
    Settle();
    EXPECT_EQ(Count<CollectionUIForm>(), 0u);
    EXPECT_TRUE(Dialogs().empty());

    f = OpenScreen();
    Start(f);
    f->Close();
    Frames(2);
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_EQ(Text(TopDialog()->TitleText), "游戏未结束");
    EXPECT_EQ(Text(TopDialog()->ContentText),
              "游戏尚未结束，提前离开不会返回消耗次数，如果确认离开，请点击确认");
    // Cancelling must leave both the screen and the trip alive, which is also what lets the second
    // attempt below start from a running trip.
    Cancel();
    EXPECT_EQ(Count<CollectionUIForm>(), 1u);
    EXPECT_FALSE(Board().IsGameFinish);

    // Read after the start has spent its trip; the same number after confirming shows that leaving
    // early gives nothing back.
    const int trips = Trips().CurrentTime();
    f->Close();
    Frames(2);
    Confirm();
    EXPECT_EQ(Count<CollectionUIForm>(), 0u);
    EXPECT_TRUE(Board().IsGameFinish);
    EXPECT_FALSE(Board().IsListening());
    EXPECT_EQ(Trips().CurrentTime(), trips);
}

// The log keeps its newest line in view unless the player has scrolled up to read older ones.
TEST_F(CollectionScreenTest, TheLogFollowsItsNewestLineUntilThePlayerScrollsUp) {
    CollectionUIForm* f = OpenScreen();
    auto append = [&](int n) {
        for (int i = 0; i < n; ++i)
            f->AppendInfo("获得玉米毛蚁,1后,0卵,0幼,0茧,0工");
        // Lays the log out at once, so the scroll range and position below already include the new
        // lines without a frame passing.
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*f->scrollRect->viewport);
    };
    append(12);
    // The log must overflow its viewport first, or there would be nothing to scroll and the
    // positions would prove nothing. Position 0 is the bottom, 1 the top.
    ASSERT_GT(f->scrollRect->ScrollRange().y, 0.0f);
    EXPECT_EQ(f->scrollRect->VerticalNormalizedPosition(), 0.0f);
    f->scrollRect->SetVerticalNormalizedPosition(0.1f); // a little up still counts as the bottom
    append(1);
    EXPECT_EQ(f->scrollRect->VerticalNormalizedPosition(), 0.0f);
    f->scrollRect->SetVerticalNormalizedPosition(1.0f);
    append(1);
    EXPECT_EQ(f->scrollRect->VerticalNormalizedPosition(), 1.0f);
}

// Asking for the screen again while one runs a trip brings that one forward and starts nothing.
TEST_F(CollectionScreenTest, OnlyOneScreenAtATimeSoASecondNeverRestartsOrClearsTheTrip) {
    CollectionUIForm* f = OpenScreen();
    Start(f);
    // One tap gives the trip progress of its own, so a restart or a cleared board would show in
    // the values compared below.
    Tap(Cells(f)[0]);
    const int steps = Board().Step;
    const int trips = Trips().CurrentTime();

    Form<BottomUIForm>()->OpenCollectionUI();
    Frames(3);
    EXPECT_EQ(Count<CollectionUIForm>(), 1u);
    EXPECT_EQ(Form<CollectionUIForm>(), f);
    EXPECT_EQ(Board().Step, steps);
    EXPECT_EQ(Trips().CurrentTime(), trips);
    EXPECT_FALSE(Board().IsGameFinish);
    EXPECT_TRUE(Board().IsListening());
    EXPECT_EQ(Cells(f).size(), 36u);
}

} // namespace
