// SPDX-License-Identifier: GPL-3.0-or-later
// The first-hour guide and the 玩法说明 help: when the guide opens by itself, how its pages step
// and what they frame, that it never stands in the player's way, and that finishing or skipping it
// is remembered while the help is not.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Framework/UI/UIForm.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"
#include "Game/Extension/AppUtility.h"
#include "Game/Support/ScreenWorld.h"
#include "Game/UI/UIForm/BottomUIForm.h"
#include "Game/UI/UIForm/GuideUIForm.h"
#include "Game/UI/UIForm/SettingUIForm.h"

namespace {

using Game::UI::GuideUIForm;

// Fixture with an opened preference store in a temporary folder and the bottom bar on screen. The
// guide keeps its "shown" mark in the store and frames buttons of the bar, so both have to be
// there before it opens.
class GuideScreenTest : public ::testing::Test, public ScreenTest::ScreenWorld {
  protected:
    GuideScreenTest() : prefs(std::make_unique<Engine::Storage::PreferenceStore>(folder.Path())) {
        prefs->Open();
        Game::Extension::AppUtility::Attach(nullptr, prefs.get());
        Open<Game::UI::BottomUIForm>({}, "Default");
    }
    // AppUtility was given a raw pointer to the store, so it is detached here, before the members
    // are destroyed.
    ~GuideScreenTest() override { Game::Extension::AppUtility::Attach(nullptr, nullptr); }

    // Goes through the same check as the game does, so it works only while nothing is saved and
    // the mark is unset.
    GuideUIForm* OpenFirstGame() {
        EXPECT_TRUE(GuideUIForm::OpenForFirstGame());
        Steps(2);
        return Top<GuideUIForm>();
    }
    // A missing node gives "(none)", so a wrong path fails as a readable text mismatch rather than
    // a crash.
    static std::string Text(GuideUIForm& form, const char* path) {
        auto* node = form.Object()->Find(path);
        return node ? node->GetComponent<Engine::UI::Label>()->PlainText() : "(none)";
    }
    static bool Shown(GuideUIForm& form, const char* path) {
        auto* node = form.Object()->Find(path);
        return node && node->ActiveInHierarchy();
    }
    // Tries the path directly under the panel and then searches all the buttons by name, so a
    // button nested deeper is found as well. A name that matches nothing is not handled.
    Engine::Scene::Rect BottomButton(const char* name) {
        auto* bar = Top<Game::UI::BottomUIForm>();
        auto* found = bar->Object()->Find(std::string("Panel/") + name);
        if (!found) {
            std::vector<Engine::UI::Button*> buttons;
            bar->Object()->GetComponentsInChildren(buttons, false);
            for (auto* b : buttons)
                if (b->Object()->Name() == name) found = b->Object();
        }
        return found->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    }

    // Has to be declared before the store: members are built in this order and the store takes its
    // path from the folder.
    TestSupport::TempDir folder;
    std::unique_ptr<Engine::Storage::PreferenceStore> prefs;
};

TEST_F(GuideScreenTest, ItOpensByItselfOnlyInAFreshFirstGame) {
    EXPECT_TRUE(GuideUIForm::ShouldGuide()) << "nothing saved, never shown";
    prefs->SetInt(GuideUIForm::ShownKey, 1);
    EXPECT_FALSE(GuideUIForm::ShouldGuide()) << "finished or skipped before";
    // Clears the mark again, which leaves the save made next as the only reason for the guide to
    // stay away.
    prefs->DeleteKey(GuideUIForm::ShownKey);
    Save();
    EXPECT_FALSE(GuideUIForm::ShouldGuide()) << "a game that has a save is no first game";
    EXPECT_FALSE(GuideUIForm::OpenForFirstGame());
    Steps(2);
    EXPECT_EQ(OpenCount<GuideUIForm>(), 0u);
}

// Each page names its topic and frames the button or the cabinet it talks about; the last page's
// button starts the game, and finishing is remembered.
TEST_F(GuideScreenTest, ThePagesStepAndFrameWhatTheyTalkAbout) {
    auto* guide = OpenFirstGame();
    ASSERT_NE(guide, nullptr);
    const auto& pages = GuideUIForm::Pages();
    ASSERT_EQ(pages.size(), 6u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(pages[i].title);
        EXPECT_EQ(guide->CurrentPage(), i);
        EXPECT_EQ(Text(*guide, "Panel/Card/Title"), pages[i].title);
        EXPECT_EQ(Text(*guide, "Panel/Card/Step"), GuideUIForm::StepText(i, pages.size()));
        EXPECT_EQ(Shown(*guide, "Panel/Card/GuideBackButton"), i > 0);
        EXPECT_TRUE(Shown(*guide, "Panel/Card/GuideSkipButton"));
        const auto target = GuideUIForm::TargetRect(pages[i].target);
        // Pages that frame no bottom button get null here and skip the comparison of rectangles.
        const char* button = pages[i].target == GuideUIForm::Target::Warehouse    ? "InventoryButton"
                             : pages[i].target == GuideUIForm::Target::NextWeek   ? "NextWeekButton"
                             : pages[i].target == GuideUIForm::Target::Market     ? "ShopButton"
                             : pages[i].target == GuideUIForm::Target::Collection ? "CollectionButton"
                                                                                  : nullptr;
        if (button) {
            ASSERT_TRUE(target);
            const auto expected = BottomButton(button);
            EXPECT_FLOAT_EQ(target->x, expected.x);
            EXPECT_FLOAT_EQ(target->w, expected.w);
            EXPECT_TRUE(Shown(*guide, "Panel/Frame"));
            // Coordinates grow downwards, so a smaller y puts the top side of the frame above the
            // button.
            auto* top = guide->Object()->Find("Panel/Frame/Top")->GetComponent<Engine::UI::RectTransform>();
            EXPECT_LT(top->anchoredPosition.y, expected.y) << "the frame goes around the button";
        }
        if (pages[i].target == GuideUIForm::Target::None) {
            EXPECT_FALSE(Shown(*guide, "Panel/Frame"));
        }
        const bool last = i + 1 == pages.size();
        EXPECT_EQ(Text(*guide, "Panel/Card/GuideNextButton/Text"),
                  last ? GuideUIForm::DoneText : GuideUIForm::NextText);
        // On the last page this same press finishes the guide, so the loop ends with the guide
        // closing.
        Press(guide->GuideNextButton);
        Step();
    }
    // Leaves time for the closing fade before the open forms are counted.
    Seconds(0.5f);
    EXPECT_EQ(OpenCount<GuideUIForm>(), 0u);
    EXPECT_TRUE(prefs->HasKey(GuideUIForm::ShownKey));
    // A second store opened on the same folder sees only what was written to disk, so a mark held
    // just in memory would not pass.
    Engine::Storage::PreferenceStore reread(folder.Path());
    reread.Open();
    EXPECT_TRUE(reread.HasKey(GuideUIForm::ShownKey)) << "it reached the device";
}

TEST_F(GuideScreenTest, BackStepsAPageAndSkipEndsAtOnceAndIsRemembered) {
    auto* guide = OpenFirstGame();
    // Two steps forward from page 0 lead to page 2, so going back lands on page 1 and not on the
    // first page, where the back button is hidden.
    Press(guide->GuideNextButton);
    Press(guide->GuideNextButton);
    Step();
    EXPECT_EQ(guide->CurrentPage(), 2u);
    Press(guide->GuideBackButton);
    Step();
    EXPECT_EQ(guide->CurrentPage(), 1u);
    Press(guide->GuideSkipButton);
    Seconds(0.5f);
    EXPECT_EQ(OpenCount<GuideUIForm>(), 0u);
    EXPECT_TRUE(prefs->HasKey(GuideUIForm::ShownKey));
    // The mark left by skipping counts the same as finishing: the guide no longer opens by itself.
    EXPECT_FALSE(GuideUIForm::OpenForFirstGame());
}

// The guide is not modal: the pointer reaches a framed button through the frame, and the card
// steps aside while a pop-up is open, coming back when it closes.
TEST_F(GuideScreenTest, ItNeverStandsInThePlayersWay) {
    auto* guide = OpenFirstGame();
    Press(guide->GuideNextButton); // the warehouse page frames 仓库
    Step();
    auto& pointer = Engine::UI::UISystem::Of(*World);
    pointer.Prepare();
    const auto button = BottomButton("InventoryButton");
    // Centred across the button and 4 units below its top edge, close to where the frame is drawn,
    // so a frame that caught the pointer would be noticed.
    const Engine::Scene::Vector2 middle{button.x + button.w / 2, button.y + 4};
    auto* hit = pointer.PressTargetAt(middle);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), "InventoryButton");
    // A pop-up hides the guide's whole panel, card and frame together, but the guide stays open
    // and keeps its page.
    Open<Game::UI::SettingUIForm>();
    Step();
    EXPECT_FALSE(Shown(*guide, "Panel"));
    Top<Game::UI::SettingUIForm>()->Close(true);
    Steps(2);
    EXPECT_TRUE(Shown(*guide, "Panel"));
    EXPECT_EQ(guide->CurrentPage(), 1u) << "where it was";
}

// The help has the same pages, frames nothing, cannot be "skipped" (it is only closed) and is not
// remembered: the first game still gets its guide.
TEST_F(GuideScreenTest, TheHelpShowsTheSamePagesWithoutFramingOrRemembering) {
    GuideUIForm::OpenHelp();
    Steps(2);
    auto* help = Top<GuideUIForm>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->CurrentMode(), GuideUIForm::Mode::Help);
    EXPECT_TRUE(Shown(*help, "Panel/Backdrop"));
    EXPECT_FALSE(Shown(*help, "Panel/Card/GuideSkipButton"));
    // Stops one page short: with six pages it presses five times and ends on the last page, whose
    // button reads as a close button instead of starting the game.
    for (std::size_t i = 0; i + 1 < GuideUIForm::Pages().size(); ++i) {
        EXPECT_FALSE(Shown(*help, "Panel/Frame"));
        Press(help->GuideNextButton);
        Step();
    }
    EXPECT_EQ(Text(*help, "Panel/Card/GuideNextButton/Text"), GuideUIForm::CloseText);
    Press(help->GuideNextButton);
    Seconds(0.5f);
    EXPECT_EQ(OpenCount<GuideUIForm>(), 0u);
    // The mark stays unset after the help has been read to its end, so the first-game check still
    // answers yes.
    EXPECT_FALSE(prefs->HasKey(GuideUIForm::ShownKey));
    EXPECT_TRUE(GuideUIForm::ShouldGuide());
}

} // namespace
