// SPDX-License-Identifier: GPL-3.0-or-later
// The form foundation over the real form service: sorting orders, the "Exit" button, the fade-out
// close and the slider's glide, the dialog's modes, and closing every form when a game is left.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Game/Procedure/GameProcedure.h"
#include "Game/Support/StartupFixture.h"
#include "Game/UI/UIForm/DialogUIForm.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace {

using Game::Extension::UIExtension;
using Game::UI::BaseUILogic;
using Game::UI::DialogInfo;
using Game::UI::DialogUIForm;

// A form laid out with sorting order 3, a nested canvas 5 above it and an "Exit" button.
class SortedUIForm : public BaseUILogic {
  public:
    // The part before "Form" names the layout, so this class loads SortedUI.qobj, which the
    // fixture writes. Renaming one without the other leaves the form without a layout.
    static constexpr const char* TypeName = "SortedUIForm";
    int closeRequests = 0;
    // Counts the requests before passing them to the base close, so a test can tell a press that
    // was ignored from one that asked again while the form was fading.
    void Close() override {
        ++closeRequests;
        BaseUILogic::Close();
    }
};

// Reopens a sorted form from its own OnClose, as the warehouse reopens the bottom bar.
class ReopeningUIForm : public BaseUILogic {
  public:
    static constexpr const char* TypeName = "ReopeningUIForm";
    // The base close runs first, and the new form is requested while the closing is still under
    // way. Code that closes every form must cope with the list growing as it works.
    void OnClose(bool isShutdown, const UserData& userData) override {
        BaseUILogic::OnClose(isShutdown, userData);
        UIExtension::OpenUIForm<SortedUIForm>(*Game::Base::GameEntry::UI, {}, "Default");
    }
};

// The root canvas has order 3 and the nested one 8; that distance of 5 has to survive every
// reordering. The button sits at Panel/Exit, the path the tests press.
const char* kSorted = R"({"name":"SortedUI","components":[{"type":"Canvas","properties":{"sortingOrder":3}}],
  "children":[{"name":"Panel","components":[{"type":"RectTransform","properties":{"stretch":true}}],
    "children":[
      {"name":"Exit","components":[{"type":"RectTransform","properties":{}},{"type":"Image","properties":{}},
                                   {"type":"Button","properties":{}}]},
      {"name":"Nested","components":[{"type":"Canvas","properties":{"sortingOrder":8}}]}]}]})";

// Builds each button with a label inside, such as ConfirmButton holding ConfirmText. The comma
// goes in front of every button but the first, so the joined list stays valid JSON.
std::string DialogLayout() {
    std::string buttons;
    for (std::string b : {"Confirm", "Other", "Cancel"})
        buttons +=
            std::string(buttons.empty() ? "" : ",") + R"({"name":")" + b +
            R"(Button","components":[{"type":"RectTransform","properties":{}},{"type":"Image","properties":{}},{"type":"Button","properties":{}}],"children":[{"name":")" +
            b + R"(Text","components":[{"type":"Label","properties":{}}]}]})";
    // The label list ends in a comma, so at least one button has to follow it.
    return R"({"name":"DialogUI","children":[{"name":"Panel","children":[
        {"name":"TitleText","components":[{"type":"Label","properties":{}}]},
        {"name":"ContentText","components":[{"type":"Label","properties":{}}]},)" +
           buttons + "]}]}";
}

// Writes the layouts in its constructor, so they exist before any test body asks the form service
// to load one.
class FormFoundationTest : public ::testing::Test, public StartupTest::FormWorld {
  protected:
    FormFoundationTest() {
        folder.Write("Assets/Game/UI/UIForm/SortedUI.qobj", kSorted);
        folder.Write("Assets/Game/UI/UIForm/ReopeningUI.qobj",
                     R"({"name":"ReopeningUI","children":[{"name":"Panel"}]})");
        folder.Write("Assets/Game/UI/UIForm/DialogUI.qobj", DialogLayout());
    }

    // Two frames give the load time to finish. The result is null when the request was refused,
    // the form is not loaded yet or its logic is of another type, so callers assert on it first.
    template <class T> T* Open(const std::string& group, Engine::Framework::UserData data = {}) {
        auto id = UIExtension::OpenUIForm<T>(ui, std::move(data), group);
        Frames(2);
        auto* form = id ? ui.GetUIForm(*id) : nullptr;
        return form ? dynamic_cast<T*>(form->Logic()) : nullptr;
    }
    // The empty default path stands for the form's own root. The object and its canvas must both
    // exist, as neither lookup is checked.
    static int Order(BaseUILogic& f, const char* path = "") {
        return f.Object()->Find(path)->GetComponent<Engine::UI::Canvas>()->sortingOrder;
    }
    static Engine::UI::Button& ButtonOf(BaseUILogic& f, const char* path) {
        return *f.Object()->Find(path)->GetComponent<Engine::UI::Button>();
    }
};

// The name is cut at "Form": "DialogUIForm" leaves "DialogUI", a name without it stays whole, and
// one that begins with it leaves nothing.
TEST(UIFormNames, LayoutAddressComesFromTheClassNameBeforeForm) {
    struct Case {
        const char* className;
        const char* baseName;
    };
    for (Case c :
         {Case{"DialogUIForm", "DialogUI"}, Case{"PlaceAntChooseCabinetUIForm", "PlaceAntChooseCabinetUI"},
          Case{"Plain", "Plain"}, Case{"FormFirst", ""}}) {
        EXPECT_EQ(UIExtension::BaseNameOf(c.className), c.baseName) << c.className;
    }
    EXPECT_EQ(UIExtension::GetUIFormName<DialogUIForm>(), "Assets/Game/UI/UIForm/DialogUI.qobj");
}

// The order is group * 10000 + place * 100 + original, so group 1, place 2 and original 3 give
// 10203. An original order of 100 or more would run into the range of the next place.
TEST(UIFormNames, SortingOrderFormula) {
    struct Case {
        int group, place, original, expected;
    };
    for (Case c : {Case{1, 2, 3, 10203}, Case{1, 1, 3, 10103}, Case{2, 3, 0, 20300}, Case{0, 1, 0, 100}})
        EXPECT_EQ(BaseUILogic::SortingOrderFor(c.group, c.place, c.original), c.expected);
}

// Both canvases of a form move by the same amount: at place 1 of group 1 that is 10100, turning 3
// into 10103 and 8 into 10108.
TEST_F(FormFoundationTest, CanvasesFollowTheGroupAndThePlaceAndKeepTheirDistance) {
    auto* first = Open<SortedUIForm>("Top");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->OriginalDepth(), 3);
    EXPECT_EQ(Order(*first), 10103);
    EXPECT_EQ(Order(*first, "Panel/Nested"), 10108);
    // The first form is still open, so this makes a second one at place 2 rather than bringing the
    // first back, and the first keeps its order.
    auto* second = Open<SortedUIForm>("Top");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Order(*second), 10203);
    EXPECT_EQ(Order(*second, "Panel/Nested"), 10208);
    EXPECT_EQ(Order(*first), 10103);
    auto* groupCanvas = ui.GetUIGroup("Dialog")->Object().GetComponent<Engine::UI::Canvas>();
    ASSERT_NE(groupCanvas, nullptr);
    EXPECT_EQ(groupCanvas->sortingOrder, 20000);
}

TEST_F(FormFoundationTest, ExitFadesOutOverGameTimeThenClosesAndIgnoresPressesMeanwhile) {
    auto* form = Open<SortedUIForm>("Dialog");
    ASSERT_NE(form, nullptr);
    ButtonOf(*form, "Panel/Exit").Press();
    EXPECT_EQ(form->closeRequests, 1);
    // Two thirds of the 0.3 second fade: the form is still open, and its opacity is a third less
    // the share of the starting frame.
    Seconds(0.2f);
    EXPECT_TRUE(form->Available());
    // The routine counts the frame it starts in as its first step of game time.
    EXPECT_NEAR(form->CanvasGroup()->alpha, 1.0f - (0.2f + Delta) / 0.3f, 0.01f);
    ButtonOf(*form, "Panel/Exit").Press(); // the fading form takes no press
    EXPECT_EQ(form->closeRequests, 1);
    // Brings the total to 0.35 seconds, past the end of the fade, when the form closes and leaves
    // its group.
    Seconds(0.15f);
    EXPECT_FALSE(form->Available());
    EXPECT_EQ(ui.GetUIGroup("Dialog")->UIFormCount(), 0);
}

TEST_F(FormFoundationTest, ASecondCloseRequestRestartsTheFadeFromTheOpacityReached) {
    auto* form = Open<SortedUIForm>("Dialog");
    ASSERT_NE(form, nullptr);
    form->Close();
    Seconds(0.2f);
    const float reached = form->CanvasGroup()->alpha;
    form->Close();
    Seconds(0.2f);
    EXPECT_TRUE(form->Available());
    EXPECT_NEAR(form->CanvasGroup()->alpha, reached * (1.0f - (0.2f + Delta) / 0.3f), 0.01f);
    Seconds(0.15f);
    EXPECT_FALSE(form->Available());
}

TEST_F(FormFoundationTest, AFormClosedDuringItsFadeOpensAgainOpaqueAndLive) {
    auto* form = Open<SortedUIForm>("Dialog");
    ASSERT_NE(form, nullptr);
    form->Close();
    Seconds(0.1f);
    // This close does not wait for the fade, so the form goes away with its opacity partly down
    // and its fade unfinished.
    UIExtension::CloseUIForm<SortedUIForm>(ui);
    EXPECT_FALSE(form->Available());
    auto* again = Open<SortedUIForm>("Dialog");
    ASSERT_EQ(again, form); // the form object is reused
    EXPECT_FLOAT_EQ(again->CanvasGroup()->alpha, 1.0f);
    EXPECT_TRUE(again->CanvasGroup()->interactable);
    // Longer than a whole fade: had the old routine survived the reuse, it would have closed the
    // form by now.
    Seconds(0.5f);
    EXPECT_TRUE(again->Available());
}

// A slider's value glides as an opacity does: a straight line over game time to the target, the
// listeners hearing each step; none or a negative duration jumps at once; a stopped glide stays
// where it was; a target beyond the slider's range ends at the range's end.
TEST_F(FormFoundationTest, SmoothValueMovesASliderLikeAFade) {
    struct Case {
        float from, to, duration;
        int frames;
        bool stopAfter;
        float expected;
    };
    // As a fade, the glide counts the frame it starts in (the last frame's time) as its first step.
    const float step = Delta / 0.3f;
    // Gives the world a last frame time before the first glide starts, since that time is counted
    // as the glide's first step.
    Frames(1);
    // After n frames the glide has made n + 1 steps of Delta / 0.3 each. From 0.2 to 0.8 over 3
    // frames that is 0.2 + 0.6 * 4 * step, and with 0 frames one step is already done.
    for (Case c :
         {Case{0.2f, 0.8f, 0.3f, 0, false, 0.2f + 0.6f * step},
          Case{0.2f, 0.8f, 0.3f, 3, false, 0.2f + 0.6f * 4 * step}, Case{0.2f, 0.8f, 0.3f, 12, false, 0.8f},
          Case{0.9f, 0.1f, 0.3f, 2, false, 0.9f - 0.8f * 3 * step},
          Case{0.2f, 0.8f, 0.3f, 2, true, 0.2f + 0.6f * 3 * step}, Case{0.5f, 0.0f, 0.0f, 0, false, 0.0f},
          Case{0.5f, 1.0f, -1.0f, 0, false, 1.0f}, Case{0.5f, 3.0f, 0.3f, 12, false, 1.0f}}) {
        auto& object = world.CreateObject("Slider");
        auto& slider = object.AddComponent<Engine::UI::Slider>();
        // Sets the starting value silently, so the count of heard changes covers the glide alone.
        slider.SetValueWithoutNotify(c.from);
        int heard = 0;
        slider.onValueChanged.AddListener([&heard](float) { ++heard; });
        slider.StartRoutine(UIExtension::SmoothValue(slider, c.to, c.duration));
        Frames(c.frames);
        // The expected value is the one reached when the glide stopped, 3 steps after 2 frames;
        // the five further frames show that nothing moves it on.
        if (c.stopAfter) {
            slider.StopAllRoutines();
            Frames(5);
        }
        EXPECT_NEAR(slider.Value(), c.expected, 1e-4f)
            << c.from << " -> " << c.to << " in " << c.duration << ", " << c.frames << " frames";
        // Holds for the immediate jumps as well: listeners hear of those too.
        EXPECT_GE(heard, 1) << c.from << " -> " << c.to;
        world.Destroy(object);
        Frames(1);
    }
}

TEST_F(FormFoundationTest, DialogButtonsFollowTheModeOfEachOpening) {
    struct Case {
        int mode;
        bool confirm, other, cancel;
    };
    DialogUIForm* dialog = nullptr;
    // Modes 1, 2 and 3 show confirm, confirm with cancel, and all three buttons; other values show
    // none. Because the same form is reused, the order also tests that buttons shown for one mode
    // are hidden for the next and come back later.
    for (Case c : {Case{3, true, true, true}, Case{1, true, false, false}, Case{2, true, false, true},
                   Case{0, false, false, false}, Case{4, false, false, false}}) {
        DialogInfo info;
        info.Mode = c.mode;
        info.Title = "购买商品";
        info.ContentText = "内容" + std::to_string(c.mode);
        info.ConfirmText = "确认";
        info.CancelText = "取消";
        info.OtherText = "其他";
        auto* opened = Open<DialogUIForm>("Dialog", info);
        ASSERT_NE(opened, nullptr);
        if (dialog) {
            EXPECT_EQ(opened, dialog) << "the form object is reused";
        }
        dialog = opened;
        EXPECT_EQ(dialog->ConfirmButton->Object()->ActiveSelf(), c.confirm) << c.mode;
        EXPECT_EQ(dialog->OtherButton->Object()->ActiveSelf(), c.other) << c.mode;
        EXPECT_EQ(dialog->CancelButton->Object()->ActiveSelf(), c.cancel) << c.mode;
        EXPECT_EQ(dialog->ContentText->PlainText(), info.ContentText);
        EXPECT_EQ(dialog->TitleText->PlainText(), "购买商品");
        if (c.confirm) {
            EXPECT_EQ(dialog->ConfirmText->PlainText(), "确认");
        }
        // Closes without the fade, so the form is free again when the next pass opens it.
        UIExtension::CloseUIForm<DialogUIForm>(ui);
    }
}

TEST_F(FormFoundationTest, ConfirmRunsItsActionOnceThenFadesAndCancelRunsNothing) {
    int confirmed = 0;
    DialogInfo info;
    info.Mode = 2;
    info.ConfirmText = "确认";
    info.CancelText = "取消";
    info.ConfirmAction = [&] { ++confirmed; };
    auto* dialog = Open<DialogUIForm>("Dialog", info);
    ASSERT_NE(dialog, nullptr);
    // Two presses in the same frame and a third some frames into the fade: only the first may run
    // the action.
    dialog->ConfirmButton->Press();
    dialog->ConfirmButton->Press();
    Frames(3);
    dialog->ConfirmButton->Press();
    EXPECT_EQ(confirmed, 1);
    Seconds(0.4f);
    EXPECT_FALSE(dialog->Available());

    // The same info still carries its confirm action, so a cancel that ran it would raise the
    // count to 2.
    dialog = Open<DialogUIForm>("Dialog", info);
    dialog->CancelButton->Press();
    Seconds(0.4f);
    EXPECT_FALSE(dialog->Available());
    EXPECT_EQ(confirmed, 1);
}

TEST_F(FormFoundationTest, ANoticeOverAConfirmationClosesOnItsOwn) {
    DialogInfo confirm;
    confirm.Mode = 2;
    auto* below = Open<DialogUIForm>("Dialog", confirm);
    DialogInfo notice;
    notice.Mode = 1;
    // The confirmation is still open, so the notice gets a form of its own above it. Its button
    // must close that form and not the one below.
    auto* above = Open<DialogUIForm>("Dialog", notice);
    ASSERT_TRUE(below && above && below != above);
    EXPECT_GT(above->Depth(), below->Depth());
    above->ConfirmButton->Press();
    Seconds(0.4f);
    EXPECT_FALSE(above->Available());
    EXPECT_TRUE(below->Available());
}

TEST_F(FormFoundationTest, LeavingTheGameClosesFormsThatReopenOthersWhileClosing) {
    Open<ReopeningUIForm>("Dialog");
    Open<SortedUIForm>("Default");
    // No frame runs after this request, so it is still pending when everything is closed. It
    // covers the loading list, while the two forms above cover the loaded one.
    UIExtension::OpenUIForm<SortedUIForm>(ui, {}, "Top"); // still loading
    ASSERT_EQ(ui.GetAllLoadedUIForms().size(), 2u);
    Game::Procedure::GameProcedure::CloseAllForms();
    EXPECT_TRUE(ui.GetAllLoadedUIForms().empty());
    EXPECT_TRUE(ui.GetAllLoadingUIFormSerialIds().empty());
    // A cancelled load that finished late, or a form reopened by the closing one, would turn up in
    // these frames.
    Frames(3);
    EXPECT_TRUE(ui.GetAllLoadedUIForms().empty());
}

} // namespace
