// SPDX-License-Identifier: GPL-3.0-or-later
// What a pop-up of the "Dialog" group does with the player's input: the back key answers as the
// top pop-up's close button would, and taps reach only the top pop-up (and what lies above it),
// never the bars or screens it covers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Framework/UI/UIGroup.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIInspector.h"
#include "Engine/UI/UISystem.h"
#include "Game/Event/Time/TimePassedEventArgs.h"
#include "Game/Game/Sweep/SweepGame.h"
#include "Game/GameFunction/Avatar/AvatarManager.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/Procedure/GameProcedure.h"
#include "Game/Procedure/QuitQuestion.h"
#include "Game/Support/TradingWorld.h"
#include "Game/UI/UIForm/BottomUIForm.h"
#include "Game/UI/UIForm/Cabinet/CabinetUIForm.h"
#include "Game/UI/UIForm/Collection/BlockItem.h"
#include "Game/UI/UIForm/Collection/BlockItemManager.h"
#include "Game/UI/UIForm/Collection/CollectionUIForm.h"
#include "Game/UI/UIForm/Inventory/AntInventoryItem.h"
#include "Game/UI/UIForm/Inventory/AntInventoryItemManager.h"
#include "Game/UI/UIForm/Inventory/InventoryUIForm.h"
#include "Game/UI/UIForm/Inventory/PlaceAntChooseBreedingBoxUIForm.h"
#include "Game/UI/UIForm/Inventory/PlaceAntChooseCabinetUIForm.h"
#include "Game/UI/UIForm/SettingUIForm.h"
#include "Game/UI/UIForm/Shop/ShopUIForm.h"

namespace {

using namespace Game::UI;
using Game::Procedure::GameProcedure;
using Game::Procedure::QuitQuestion;

// Drives pop-ups by the two inputs a player has, the back key and taps, and checks which form
// reacts. Back calls the procedure's back-key answer; TapOn turns an object's screen rectangle
// into a point, and TapAt sends a press and a release there, so what lies on top at that point
// decides who gets them. The helpers run only a few frames afterwards, which leaves a closing form
// in mid-fade; a test calls Settle where it needs the end state.
class PopupInputTest : public ::testing::Test, public TradingTest::TradingWorld {
  protected:
    void Back() {
        GameProcedure::AnswerBackKey();
        Frames(2);
    }
    // A press and release at one canvas point, as a finger or the mouse gives them.
    void TapAt(float x, float y) {
        auto& pointer = Engine::UI::UISystem::Of(*World);
        // The press and the release carry the same point with a frame between them, so the
        // interface meets them in different frames. The three frames after the release let
        // whatever the tap set off come up.
        pointer.ProcessPointer({true, {x, y}, {}});
        Frame();
        pointer.ProcessPointer({false, {x, y}, {}});
        Frames(3);
    }
    // Aims at the centre of the object's rectangle even when something covers it, which is how the
    // tests tap at covered buttons. A failed ASSERT leaves only this helper, not the calling test.
    void TapOn(Engine::Scene::GameObject* object) {
        ASSERT_NE(object, nullptr);
        auto rect = Engine::UI::UIInspector::ScreenRect(*object);
        ASSERT_TRUE(rect) << object->Name();
        TapAt(rect->Center().x, rect->Center().y);
    }
    int Day() { return Function<Game::GameFunction::Avatar::AvatarManager>()->Time(); }
    // Looks for the close button under the form's first child and gives null when either is
    // absent; TapOn reports that null as a failure.
    Engine::Scene::GameObject* ExitOf(BaseUILogic* form) {
        Engine::Scene::GameObject* first = form->Object()->Child(0);
        return first ? first->FindChild("Exit") : nullptr;
    }
    // Takes the player's way into a trip: the bottom bar opens the collection screen, and its
    // begin button starts the trip. The frames between the steps let the screen open before Form
    // looks it up.
    CollectionUIForm* TripRunning() {
        Open<BottomUIForm>("Default")->OpenCollectionUI();
        Frames(3);
        auto* screen = Form<CollectionUIForm>();
        screen->BeginButton->Press();
        Frames(2);
        return screen;
    }
};

TEST_F(PopupInputTest, TheBackKeyFadesOutEachScreenAsItsCloseButtonDoes) {
    // The bar has to be open from the start, since each turn of the loop ends by counting exactly
    // one.
    Open<BottomUIForm>("Default");
    auto* cabinet = Function<Game::GameFunction::Cabinet::CabinetManager>()->Cabinets().Find(0);
    ASSERT_NE(cabinet, nullptr);
    // The screens are kept as functions so that each opens in its own turn of the loop, after the
    // one before has closed. Opened while building the list, they would lie stacked and the back
    // key would meet only the top one.
    const std::vector<std::pair<std::string, std::function<BaseUILogic*()>>> screens = {
        {"cabinet", [&] { return Open<CabinetUIForm>("Dialog", cabinet); }},
        {"warehouse", [&] { return Open<InventoryUIForm>("Dialog"); }},
        {"market", [&] { return Open<ShopUIForm>("Dialog"); }},
        {"settings", [&] { return Open<SettingUIForm>("Dialog"); }},
        {"collection before a trip", [&] { return Open<CollectionUIForm>("Dialog"); }},
    };
    for (const auto& [name, open] : screens) {
        BaseUILogic* form = open();
        ASSERT_NE(form, nullptr) << name;
        Back();
        EXPECT_TRUE(form->Available()) << name << ": fades out first, as on its close button";
        EXPECT_TRUE(form->Fading()) << name;
        Settle();
        // The form is still read through its pointer after closing, so this check relies on the
        // object outliving its close.
        EXPECT_FALSE(form->Available()) << name;
        EXPECT_EQ(Count<BottomUIForm>(), 1u) << name << ": the bottom bar is back";
    }
}

TEST_F(PopupInputTest, TheBackKeyDuringATripAsksFirstAndThenAnswersTheQuestion) {
    CollectionUIForm* screen = TripRunning();
    // The begin button is hidden while a trip runs, so this confirms the trip has started before
    // the key is pressed.
    ASSERT_FALSE(screen->BeginButton->Object()->ActiveSelf());
    Back();
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_EQ(Text(TopDialog()->TitleText), "游戏未结束");
    EXPECT_FALSE(screen->Fading());

    Back(); // the question's 取消: the trip goes on
    Settle();
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_TRUE(screen->Available());
    EXPECT_FALSE(screen->game->IsGameFinish);

    // The same question must come up again after it was cancelled once; this time it is confirmed.
    Back();
    Confirm();
    Settle();
    EXPECT_FALSE(screen->Available()) << "confirming the question leaves the trip";
}

TEST_F(PopupInputTest, TheBackKeyOnADialogIsItsCancelButton) {
    int confirmed = 0, cancelled = 0;
    DialogInfo info;
    info.Mode = 2;
    info.ConfirmText = "确认";
    info.CancelText = "取消";
    info.ConfirmAction = [&] { ++confirmed; };
    info.CancelAction = [&] { ++cancelled; };
    Game::Extension::UIExtension::OpenDialogUIForm(ui, info);
    Frames(3);
    Back();
    Back(); // the dialog is on its way out: a second press goes to nothing below it
    Settle();
    // Two presses, one count: the cancel action runs at the first press and not again while the
    // dialog fades.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(Dialogs().empty());

    info.Mode = 1; // a notice: no cancel button, so it only closes
    Game::Extension::UIExtension::OpenDialogUIForm(ui, info);
    Frames(3);
    Back();
    Settle();
    // The info still carries both actions from above, so a count of 0 shows that closing a notice
    // by the back key is not taken as confirming it.
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(PopupInputTest, TheBackKeyGoesToThePopupBelowOneThatIsAlreadyClosing) {
    // Opened first, so that the notice lies above it.
    auto* settings = Open<SettingUIForm>("Dialog");
    DialogInfo notice;
    notice.Mode = 1;
    Game::Extension::UIExtension::OpenDialogUIForm(ui, notice);
    Frames(3);
    // The first press starts the notice fading. The second comes two frames later, while the
    // notice is still there, and has to pass over it.
    Back();
    Back();
    EXPECT_TRUE(TopDialog() && TopDialog()->Fading());
    EXPECT_TRUE(settings->Fading()) << "the second press closes the screen under the notice";
}

TEST_F(PopupInputTest, TheBackKeyInTheHouseAsksBeforeDroppingUnsavedProgress) {
    Back();
    EXPECT_TRUE(Dialogs().empty()) << "nothing to lose: no question";

    // Seven days passing gives the game progress that is not saved yet, and may raise notices as
    // well.
    Fire(Game::Event::TimePassedEventArgs::Creat(7));
    Frames(5);
    Settle();
    // A notice left open would take the back key itself, so they are confirmed one by one until
    // the next press can reach the house.
    while (!Dialogs().empty()) // the week's notices
        Confirm();
    ASSERT_TRUE(Functions->HasUnsavedChanges());
    Back();
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_EQ(Text(TopDialog()->TitleText), QuitQuestion::Title);
    EXPECT_EQ(Text(TopDialog()->ConfirmText), QuitQuestion::SaveAndQuit);
    EXPECT_EQ(Text(TopDialog()->OtherText), QuitQuestion::QuitWithoutSaving);
    EXPECT_EQ(Text(TopDialog()->CancelText), QuitQuestion::Cancel);
    Back(); // 取消
    Settle();
    EXPECT_TRUE(Dialogs().empty());
    // Cancelling neither quits nor undoes the week: the day is still 7.
    EXPECT_EQ(Day(), 7);
}

TEST_F(PopupInputTest, AnOpenScreenKeepsTheBottomBarUnderItFromTakingTaps) {
    Open<BottomUIForm>("Default");
    // The bar's next-week and market buttons, in the strip below the screens' windows.
    struct Spot {
        float x, y;
    };
    const Spot nextWeek{1055, 692}, market{391, 692};
    auto* cabinet = Function<Game::GameFunction::Cabinet::CabinetManager>()->Cabinets().Find(0);
    auto* screen = Open<CabinetUIForm>("Dialog", cabinet);
    ASSERT_NE(screen, nullptr);
    TapAt(nextWeek.x, nextWeek.y);
    TapAt(market.x, market.y);
    EXPECT_EQ(Day(), 0) << "no week passes under the cabinet screen";
    EXPECT_EQ(Count<ShopUIForm>(), 0u);
    EXPECT_TRUE(Dialogs().empty());

    // Closed with true, the screen is out of the way after two frames, so the next tap needs no
    // Settle before it.
    screen->Close(true);
    Frames(2);
    // This tap also proves that the point does hit the next-week button, so the day staying at 0
    // above was not a miss.
    TapAt(nextWeek.x, nextWeek.y);
    Settle();
    EXPECT_EQ(Day(), 7) << "with the screen closed the same tap passes the week";
}

TEST_F(PopupInputTest, APickOneScreenKeepsTheWarehouseBesideItFromTakingTaps) {
    auto* warehouse = Open<InventoryUIForm>("Dialog");
    ASSERT_NE(warehouse, nullptr);
    // Gives the list time to fill before its rows are read.
    Seconds(0.5f);
    auto rows = ShownRows<AntInventoryItem>(warehouse->antInventoryItemManager->itemRoot);
    ASSERT_FALSE(rows.empty());
    TapOn(rows[0]->FunctionButton->Object());
    auto* cabinets = Form<PlaceAntChooseCabinetUIForm>();
    ASSERT_NE(cabinets, nullptr) << "the warehouse takes taps while it is the top pop-up";

    // Both buttons belong to the warehouse, now second from the top. They still have rectangles to
    // aim at, but the taps must stop at the cabinet choice.
    TapOn(rows[0]->ListingButton->Object());
    TapOn(ExitOf(warehouse));
    Settle();
    EXPECT_TRUE(Dialogs().empty()) << "the warehouse's 上架 is covered";
    EXPECT_TRUE(warehouse->Available()) << "so is its close button";

    // Brings up a third pop-up, so the warehouse is now two below the top.
    TapOn(cabinets->NextButton->Object());
    ASSERT_NE(Form<PlaceAntChooseBreedingBoxUIForm>(), nullptr);
    TapOn(ExitOf(warehouse));
    Settle();
    EXPECT_TRUE(warehouse->Available()) << "the box screen over the cabinet choice covers the warehouse too";
}

} // namespace
