// SPDX-License-Identifier: GPL-3.0-or-later
// Where the pop-ups sit: every window below the head bar (coins, date, trips stay readable) and
// inside the screen, its close button on its top-right corner, the same spot on every full
// screen, so a screen opened over another shows one close button.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/UI/UIInspector.h"
#include "Engine/UI/UISystem.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/Support/TradingWorld.h"
#include "Game/UI/UIForm/Cabinet/CabinetUIForm.h"
#include "Game/UI/UIForm/Cabinet/ReplaceAntBoxUIForm.h"
#include "Game/UI/UIForm/Collection/CollectionUIForm.h"
#include "Game/UI/UIForm/HeadUIForm.h"
#include "Game/UI/UIForm/Inventory/InventoryUIForm.h"
#include "Game/UI/UIForm/Inventory/PlaceAntChooseBreedingBoxUIForm.h"
#include "Game/UI/UIForm/Inventory/PlaceAntChooseCabinetUIForm.h"
#include "Game/UI/UIForm/Inventory/PlaceAntInfo.h"
#include "Game/UI/UIForm/SettingUIForm.h"
#include "Game/UI/UIForm/Shop/ShopUIForm.h"

namespace {

using namespace Game::UI;
using Engine::Scene::Rect;

// Opens pop-ups over the head bar and checks their rectangles against the bar and the 1280 by 720
// canvas. RectOf has the interface prepared and then turns a node's path inside a form into a
// screen rectangle. The bar is measured once, at the start, and serves as the upper limit for both
// passes: first the screens one at a time, then four dialogs at once. Each pass closes what it
// opened before the next opening, so earlier windows do not mix in.
class WindowPlacesTest : public ::testing::Test, public TradingTest::TradingWorld {
  protected:
    Rect RectOf(BaseUILogic* form, const char* path) {
        Engine::UI::UISystem::Of(*World).Prepare();
        auto* node = form ? form->Object()->Find(path) : nullptr;
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // A missing node is reported here and an empty rectangle goes back to the caller.
        EXPECT_NE(node, nullptr) << path;
        auto rect = node ? Engine::UI::UIInspector::ScreenRect(*node) : std::nullopt;
        return rect ? *rect : Rect{};
    }
};

TEST_F(WindowPlacesTest, EveryWindowClearsTheHeadBarAndWearsItsCloseButtonOnOneCorner) {
    auto* head = Open<HeadUIForm>("Top");
    const Rect bar = RectOf(head, "Panel/Bar");
    // RectOf gives a height of 0 when it finds no bar, and the comparisons below would then mean
    // little, so the test stops here.
    ASSERT_GT(bar.h, 0.0f);
    auto* cabinet = Function<Game::GameFunction::Cabinet::CabinetManager>()->Cabinets().Find(0);
    auto placing = std::make_shared<PlaceAntInfo>();
    struct Screen {
        std::string name;
        std::function<BaseUILogic*()> open;
        bool full; // a full screen: its close button at the one spot all of them share
    };
    const std::vector<Screen> screens = {
        {"cabinet", [&] { return Open<CabinetUIForm>("Dialog", cabinet); }, true},
        {"warehouse", [&] { return Open<InventoryUIForm>("Dialog"); }, true},
        {"market", [&] { return Open<ShopUIForm>("Dialog"); }, true},
        {"collection", [&] { return Open<CollectionUIForm>("Dialog"); }, true},
        {"cabinet choice", [&] { return Open<PlaceAntChooseCabinetUIForm>("Dialog", placing); }, false},
        {"box choice", [&] { return Open<PlaceAntChooseBreedingBoxUIForm>("Dialog", placing); }, false},
        {"box change",
         [&] {
             // Falls back to a default ant when the cabinet is empty, so the form gets an argument
             // of the same type either way.
             return Open<ReplaceAntBoxUIForm>("Dialog", cabinet->Ants.empty() ? Game::GameFunction::Ant::Ant{}
                                                                              : cabinet->Ants[0]);
         },
         false},
        {"settings", [&] { return Open<SettingUIForm>("Dialog"); }, false},
    };
    // Collected during the loop and compared after it, when all the full screens have been
    // measured.
    std::vector<Rect> fullExits;
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        BaseUILogic* form = s.open();
        ASSERT_NE(form, nullptr);
        const Rect window = RectOf(form, "Panel/Window");
        const Rect exit = RectOf(form, "Panel/Exit");
        EXPECT_GE(window.y, bar.YMax()) << "below the head bar";
        // Y grows downwards, so YMax is the bar's lower edge. The button may lie below the bar or
        // wholly to its right or left; the window itself has to be below.
        const bool apart = exit.y >= bar.YMax() || exit.x >= bar.XMax() || exit.XMax() <= bar.x;
        EXPECT_TRUE(apart) << "the close button keeps off the head bar";
        EXPECT_LE(window.YMax(), 720.0f);
        EXPECT_GE(window.x, 0.0f);
        EXPECT_LE(window.XMax(), 1280.0f);
        // The button's centre lies 16 in from the right edge and 16 down from the top: a window
        // with its right edge at 1200 and its top at 90 has it at 1184, 106.
        EXPECT_FLOAT_EQ(exit.Center().x, window.XMax() - 16.0f) << "on the top-right corner";
        EXPECT_FLOAT_EQ(exit.Center().y, window.y + 16.0f);
        if (s.full) fullExits.push_back(exit);
        form->Close(true);
        Frames(2);
    }
    for (const Rect& exit : fullExits)
        EXPECT_EQ(exit, fullExits.front()) << "one spot on every full screen";

    // Notices and questions too, stacked as deep as they go: the plain ones and the wide, tall
    // ones that carry a chart, every window and button wholly on the screen.
    struct Pile {
        std::string name;
        bool chart;
    };
    for (const Pile& pile : std::vector<Pile>{{"plain", false}, {"chart", true}}) {
        SCOPED_TRACE(pile.name);
        Game::UI::DialogInfo info;
        // In this mode the dialog has all three buttons, which the loop below requires.
        info.Mode = 3;
        // The callback adds nothing; that it is set at all is what selects the chart layout.
        if (pile.chart) info.Extra = [](Engine::Scene::GameObject&) {};
        for (int i = 0; i < 4; ++i)
            Game::Extension::UIExtension::OpenDialogUIForm(ui, info);
        Frames(3);
        // All four must be open together, so a new dialog may not take the place of an earlier
        // one.
        ASSERT_EQ(Dialogs().size(), 4u);
        for (auto* dialog : Dialogs()) {
            const Rect window = RectOf(dialog, "Panel/Window");
            EXPECT_GE(window.y, bar.YMax());
            EXPECT_LE(window.YMax(), 720.0f);
            EXPECT_GE(window.x, 0.0f);
            EXPECT_LE(window.XMax(), 1280.0f);
            for (auto* button : {dialog->ConfirmButton, dialog->OtherButton, dialog->CancelButton}) {
                ASSERT_NE(button, nullptr);
                // Read directly from the button's object; the RectOf call above has already
                // prepared the interface for this dialog.
                const auto rect = Engine::UI::UIInspector::ScreenRect(*button->Object());
                ASSERT_TRUE(rect.has_value()) << button->Object()->Name();
                EXPECT_LE(rect->YMax(), 720.0f) << button->Object()->Name();
                EXPECT_LE(rect->XMax(), 1280.0f) << button->Object()->Name();
            }
        }
        // Clears this pile, so that the next one counts exactly four again.
        for (auto* dialog : Dialogs())
            dialog->Close(true);
        Frames(2);
    }
}

} // namespace
