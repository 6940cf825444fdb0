// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds of the game's events, as the view plays them: coins earned and spent (told apart by
// the purse), a refusal and a save by the notice's title, the sweep board's cell, prize and end,
// the week; nothing is played once the game is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Framework/Framework.h"
#include "Engine/Framework/Sound/SoundComponent.h"
#include "Game/Event/Avatar/IncreaseMoneyEventArgs.h"
#include "Game/Event/Avatar/ReduceMoneyEventArgs.h"
#include "Game/Event/Collection/BlockChangedEventArgs.h"
#include "Game/Event/Collection/GetBlockPrizeEventArgs.h"
#include "Game/Event/Collection/MiniGameFinishEventArgs.h"
#include "Game/Event/NoticePopupEventArgs.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/Extension/AppUtility.h"
#include "Game/Extension/SoundUtility.h"
#include "Game/Support/GameTest.h"
#include "Game/UI/UILogic/SoundCues.h"

namespace {

using Game::Extension::SoundUtility;
using Game::Extension::UISoundId;

// Fires game events into a running world and checks which sound ids the framework was asked for.
// The fixture builds a framework over the test game's world and attaches it to AppUtility for the
// length of a test. Heard reads the request list from a moving mark, so a check sees just the
// sounds since the one before.
class SoundCuesTest : public TestSupport::GameTest {
  protected:
    SoundCuesTest() : framework(*game.World, Engine::Framework::Framework::Options{}) {
        Game::Extension::AppUtility::Attach(&framework, nullptr);
    }
    // The body runs before the members are destroyed, so AppUtility lets go of the framework while
    // it still exists.
    ~SoundCuesTest() override { Game::Extension::AppUtility::Attach(nullptr, nullptr); }
    // What was asked for since the last call, as sound ids.
    std::vector<std::string> Heard() {
        const auto& all = framework.Sound().Requested();
        // With seen at 2 and three requests listed, this copies the third alone, and the mark
        // moves to 3. The list must not get shorter between calls.
        std::vector<std::string> fresh(all.begin() + static_cast<long>(seen), all.end());
        seen = all.size();
        return fresh;
    }
    static std::string Of(UISoundId id) { return SoundUtility::AssetOf(id); }

    Engine::Framework::Framework framework;
    std::size_t seen = 0;
};

TEST_F(SoundCuesTest, EachEventSoundsAsWhatHappened) {
    EnterGame();
    Frames(2);
    auto cues = std::make_unique<Game::UI::SoundCues>();
    // Drops anything asked for so far, which would otherwise count against the first case.
    Heard();
    struct Case {
        Engine::Event::EventArgs* event;
        UISoundId expected;
    };
    const Case cases[] = {
        {Game::Event::IncreaseMoneyEventArgs::Creat(100), UISoundId::CoinsEarned},
        {Game::Event::ReduceMoneyEventArgs::Creat(50), UISoundId::CoinsSpent},
        {Game::Event::NoticePopupEventArgs::Creat("放置失败", "-"), UISoundId::Refusal},
        {Game::Event::NoticePopupEventArgs::Creat("保存成功", "数据已成功保存"), UISoundId::Confirm},
        {Game::Event::BlockChangedEventArgs::Creat({1, 2}), UISoundId::CellOpened},
        {Game::Event::GetBlockPrizeEventArgs::Creat(3), UISoundId::ColonyFound},
        {Game::Event::MiniGameFinishEventArgs::Creat("-"), UISoundId::TripEnded},
    };
    for (const Case& c : cases) {
        game.Fire(c.event);
        Frames(3);
        // Whole vectors are compared, so a missing, wrong or second sound fails the case.
        EXPECT_EQ(Heard(), std::vector<std::string>{Of(c.expected)}) << Of(c.expected);
    }
    game.Fire(Game::Event::NoticePopupEventArgs::Creat("商店变化", "-"));
    Frames(2);
    EXPECT_TRUE(Heard().empty()) << "a plain notice has no sound of its own";
    game.Fire(Game::Event::TimePassedEventArgs::Creat(7));
    Frames(3);
    const auto week = Heard();
    // front() needs an element, so the test stops here if nothing was heard. More sounds may
    // follow the first.
    ASSERT_FALSE(week.empty());
    EXPECT_EQ(week.front(), Of(UISoundId::WeekPassed));

    // The framework stays attached, so the silence below comes from the cues being gone: the same
    // event sounded above.
    cues.reset();
    game.Fire(Game::Event::IncreaseMoneyEventArgs::Creat(100));
    Frames(3);
    EXPECT_TRUE(Heard().empty()) << "the game left, its events are silent";
}

TEST(SoundCueTitles, ARefusalIsANoticeOfSomethingThatFailed) {
    for (const char* title : {"放置失败", "收纳失败", "打包失败", "换箱失败", "购买失败", "保存失败"})
        EXPECT_TRUE(Game::UI::SoundCues::IsRefusal(title)) << title;
    // "失败的" starts with the failure word, so finding it anywhere in a title is not enough.
    for (const char* title : {"保存成功", "商店变化", "失败的", ""})
        EXPECT_FALSE(Game::UI::SoundCues::IsRefusal(title)) << title;
}

} // namespace
