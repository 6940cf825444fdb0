// SPDX-License-Identifier: GPL-3.0-or-later
#include "UIFixture.h"

#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/KeyboardFocus.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace UITest {
namespace {

using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;

// A 200-high view over a list of rows 100 high: 10 rows make 1000, so the content moves 800.
class ScrollView : public UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
        GameObject& canvas = MakeCanvas("C", 0);
        GameObject& view = MakeElement("Scroll", canvas, {100, 100, 300, 200});
        view.AddComponent<Engine::UI::Image>();
        view.AddComponent<Engine::UI::RectMask>();
        scroll = &view.AddComponent<ScrollRect>();
        GameObject& content = world.CreateObject("Content", &view);
        auto& rt = content.AddComponent<RectTransform>();
        // The anchors span the view's top edge and the pivot is at the top, so the content grows
        // downwards from a fixed top as its height rises from zero.
        rt.anchorMin = {0, 0};
        rt.anchorMax = {1, 0};
        rt.pivot = {0.5f, 0};
        rt.sizeDelta = {0, 0};
        content.AddComponent<Engine::UI::VerticalLayoutGroup>();
        content.AddComponent<Engine::UI::ContentSizeFitter>();
        scroll->content = &rt;
        for (int i = 0; i < 10; ++i) {
            GameObject& row = MakeElement("Row", content, {0, 0, 300, 100});
            row.AddComponent<Engine::UI::Image>();
            row.AddComponent<Engine::UI::Button>().onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        // Lays out at once, so a test starts with the content already 1000 high instead of the
        // zero height set above.
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
    float ContentTop() { return scroll->content->ScreenRect().y; }

    ScrollRect* scroll = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollView, NormalisedPositionOneIsTopZeroIsBottom) {
    EXPECT_EQ(scroll->ScrollRange().y, 800.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(ContentTop(), 100.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(ContentTop(), 100.0f - 800.0f);
    // The distance scrolled from the top is (1 - 0.25) * 800 = 600.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(ContentTop(), 100.0f - 600.0f);
    scroll->SetVerticalNormalizedPosition(7.0f); // clamped
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollView, DraggingScrollsInsteadOfClickingAndStopsAtTheEdges) {
    // Press and release both land on row 1: it spans y 200 to 300 at the press and, having moved
    // up 100 with the pointer, 100 to 200 at the release. The empty click log therefore shows that
    // the drag itself cancels the click.
    Drag({200, 280}, {200, 180});
    EXPECT_TRUE(clicked.empty());
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f - 100.0f / 800.0f);
    // Pulls down by 140 with just 100 left to the top, so the position has to stop at 1.
    Drag({200, 150}, {200, 290});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    // Five pulls of 180 make 900, more than the 800 there is to scroll.
    for (int i = 0; i < 5; ++i)
        Drag({200, 290}, {200, 110});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ScrollView, RowsOutsideTheViewAreClippedForThePointer) {
    Tap({150, 150});
    EXPECT_EQ(clicked, std::vector<int>{0});
    Tap({150, 350}); // row 2 lies here but outside the 200-high view
    EXPECT_EQ(clicked.size(), 1u);
    scroll->SetVerticalNormalizedPosition(0.0f);
    Tap({150, 150}); // now the last two rows are in view
    Tap({150, 250});
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(clicked, (std::vector<int>{0, 8, 9}));
}

// Rows scrolled out of the view are skipped with everything on them; a row partly in view is
// drawn whole (its picture is clipped by the view, not dropped).
TEST_F(ScrollView, RowsOutsideTheViewAreNotDrawn) {
    GameObject& content = *scroll->content->Object();
    std::vector<Engine::UI::Image*> marks;
    // Each mark is a child of its row, so the test covers what sits on a row; its index in marks
    // equals the row's index.
    for (const auto& row : content.Children()) {
        GameObject& mark = MakeElement("Mark", *row, {0, 0, 300, 100});
        marks.push_back(&mark.AddComponent<Engine::UI::Image>());
    }
    // Draws a frame, then turns the drawn graphics back into row numbers in drawing order,
    // ignoring graphics that are not marks.
    auto drawn = [&] {
        Render();
        std::vector<int> rows;
        for (Engine::UI::Graphic* g : UI().LastDrawn())
            for (std::size_t i = 0; i < marks.size(); ++i)
                if (g == marks[i]) rows.push_back(static_cast<int>(i));
        return rows;
    };
    // Row 2 begins at y 300, exactly the view's bottom edge, and merely touching the view does not
    // get it drawn.
    EXPECT_EQ(drawn(), (std::vector<int>{0, 1}));
    scroll->SetVerticalNormalizedPosition(1.0f - 350.0f / 800.0f); // rows 3 to 5 in view, 3 and 5 in part
    EXPECT_EQ(drawn(), (std::vector<int>{3, 4, 5}));
}

TEST_F(ScrollView, KeepsTheTopWhileRowsAreAdded) {
    GameObject& content = *scroll->content->Object();
    for (int i = 0; i < 5; ++i)
        MakeElement("Row", content, {0, 0, 300, 100});
    // Fifteen rows are 1500 high, which less the 200 of the view leaves 1300.
    UI().Prepare();
    EXPECT_EQ(scroll->ScrollRange().y, 1300.0f);
    EXPECT_FLOAT_EQ(ContentTop(), 100.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    MakeElement("Row", content, {0, 0, 300, 100});
    UI().Prepare(); // a log scrolled to the bottom stays there as it grows
    // With 16 rows the content is 1600 high, so its top is at -1300 and its bottom meets the
    // view's at 100 + 200 = 300.
    EXPECT_FLOAT_EQ(scroll->content->ScreenRect().YMax(), 300.0f);
}

TEST_F(ScrollView, WheelScrolls) {
    // The pointer is over the view, and a wheel step of -1 moves towards the end by
    // scrollSensitivity pixels.
    UI().ProcessPointer({false, {200, 200}, {0, -1}});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f - scroll->scrollSensitivity / 800.0f);
}

// The arrow keys walk a list past the edge of its view, a row a press: where no row further down
// is in view the list scrolls a row on and the focus follows once it has; Enter presses the row.
TEST_F(ScrollView, ArrowsScrollTheListToBringTheNextRowIntoReach) {
    Engine::Render::Letterbox letterbox;
    Engine::Input::Input input(letterbox);
    auto& focus = Engine::UI::KeyboardFocus::Of(world);
    auto press = [&](Engine::Input::Key key) {
        Render();
        input.BeginFrame();
        input.InjectKeyPress(key);
        focus.ProcessKeys(input);
    };
    press(Engine::Input::Key::Tab);
    for (int i = 0; i < 12; ++i)
        press(Engine::Input::Key::Down);
    press(Engine::Input::Key::Enter);
    EXPECT_EQ(clicked, std::vector<int>{9}) << "twelve steps down from the first row end on the last";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    for (int i = 0; i < 9; ++i)
        press(Engine::Input::Key::Up);
    press(Engine::Input::Key::Enter);
    EXPECT_EQ(clicked, (std::vector<int>{9, 0})) << "one row a press, the list scrolling back as it goes";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

} // namespace
} // namespace UITest
