// SPDX-License-Identifier: GPL-3.0-or-later
#include "UIFixture.h"

#include <vector>

#include "Engine/Scene/Routine.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace UITest {
namespace {

using Engine::UI::RectTransform;

// pos and size are the anchored position and size delta. The delta is added to the span between
// the anchors, so it is the full size when they coincide and a difference when they stretch.
struct RectCase {
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;
};

TEST(RectTransformPlacement, AnchorsPivotAndOffsets) {
    const Rect parent{100, 50, 400, 200};
    // In the bottom-right case the anchor is (500, 250), the offset moves the pivot to (495, 245),
    // and a pivot of 1 puts the whole 30 by 40 box before it: (465, 205). In the inset case the
    // width is 400 - 20 = 380, and the middle pivot shares the loss between both sides.
    const RectCase cases[] = {
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 400, 200}},     // stretched
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 55, 380, 190}}, // inset
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {250, 130, 100, 40}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {110, 70, 30, 40}},
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 40}, {465, 205, 30, 40}}, // bottom-right corner
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 60}, {100, 50, 400, 60}}, // top strip
    };
    for (const auto& c : cases) {
        RectTransform rt;
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.pos;
        rt.sizeDelta = c.size;
        EXPECT_EQ(rt.RectIn(parent), c.expected);
    }
    RectTransform rt;
    rt.Stretch();
    // The offsets move opposite corners: the left edge is 100 + 10, the top 50 + 20, the width 400
    // - 10 - 30 = 360 and the height 200 - 20 - 40 = 140.
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    EXPECT_EQ(rt.RectIn(parent), (Rect{110, 70, 360, 140}));
}

class Layouts : public UIFixture {};

TEST_F(Layouts, VerticalGroupStacksWithPaddingAndSpacing) {
    GameObject& canvas = MakeCanvas("C", 0);
    GameObject& list = MakeElement("List", canvas, {100, 100, 300, 600});
    auto& v = list.AddComponent<Engine::UI::VerticalLayoutGroup>();
    // Index 0 is the left padding and index 2 the top one, as the expected corner (110, 105)
    // shows.
    v.padding[0] = 10;
    v.padding[2] = 5;
    v.spacing = 4;
    GameObject& a = MakeElement("A", list, {0, 0, 50, 30});
    GameObject& hidden = MakeElement("Hidden", list, {0, 0, 50, 30});
    hidden.SetActive(false);
    GameObject& b = MakeElement("B", list, {0, 0, 50, 20});
    UI().Prepare();
    // The children's own width of 50 gives way to the list's 300 less 10 of padding. B starts at
    // 105 + 30 + 4 = 139, so the inactive child takes up neither height nor spacing.
    EXPECT_EQ(a.GetComponent<RectTransform>()->LastRect(), (Rect{110, 105, 290, 30}));
    EXPECT_EQ(b.GetComponent<RectTransform>()->LastRect(), (Rect{110, 139, 290, 20}));
}

TEST_F(Layouts, GridFillsRowsLeftToRightAndFitsItsContent) {
    GameObject& canvas = MakeCanvas("C", 0);
    GameObject& grid = MakeElement("Grid", canvas, {0, 0, 640, 10});
    auto& g = grid.AddComponent<Engine::UI::GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 5};
    g.constraint = Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount;
    // Six columns need 6 * 100 + 5 * 10 = 650, more than the grid's 640. A fixed count is kept all
    // the same, and the sixth cell ends past the edge.
    g.constraintCount = 6;
    grid.AddComponent<Engine::UI::ContentSizeFitter>();
    std::vector<GameObject*> cells;
    for (int i = 0; i < 36; ++i)
        cells.push_back(&MakeElement("Cell", grid, {0, 0, 1, 1}));
    // Lays the grid out at once, without preparing the whole UI.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid.GetComponent<RectTransform>());
    EXPECT_EQ(cells[0]->GetComponent<RectTransform>()->LastRect(), (Rect{0, 0, 100, 50}));
    EXPECT_EQ(cells[5]->GetComponent<RectTransform>()->LastRect(), (Rect{550, 0, 100, 50}));
    // Cells repeat every 110 across and 55 down, and index 7 is the second cell of the second row.
    EXPECT_EQ(cells[7]->GetComponent<RectTransform>()->LastRect(), (Rect{110, 55, 100, 50}));
    // The fitter replaces the starting height of 10: 36 cells in 6 columns make six rows with five
    // gaps, 325 in all.
    EXPECT_FLOAT_EQ(grid.GetComponent<RectTransform>()->LastRect().h, 6 * 50 + 5 * 5);

    // Five columns take 540 and a sixth would need 650, so index 5 now opens the second row.
    g.constraint = Engine::UI::GridLayoutGroup::Constraint::Flexible; // 640 wide: 5 columns fit
    UI().Prepare();
    EXPECT_EQ(cells[5]->GetComponent<RectTransform>()->LastRect(), (Rect{0, 55, 100, 50}));
}

TEST_F(Layouts, SliderValueFollowsThePointerAndMovesItsFill) {
    GameObject& canvas = MakeCanvas("C", 0);
    GameObject& s = MakeElement("Slider", canvas, {100, 100, 200, 20});
    s.AddComponent<Engine::UI::Image>();
    GameObject& fill = MakeElement("Fill", s, {0, 0, 0, 0});
    auto& slider = s.AddComponent<Engine::UI::Slider>();
    auto& fillRt = *fill.GetComponent<RectTransform>();
    fillRt.Stretch();
    slider.fillRect = &fillRt;
    // Starts outside the slider's range, so a listener that never ran can't pass for a real value.
    float last = -1;
    slider.onValueChanged.AddListener([&](float v) { last = v; });
    // The pointer is 50 into a width of 200, so the value is 0.25 and the fill becomes 50 wide.
    Tap({150, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    EXPECT_FLOAT_EQ(last, 0.25f);
    EXPECT_FLOAT_EQ(fillRt.ScreenRect().w, 50.0f);
    // The value is clamped to the maximum of 1, and last stays at 0.25 because this setter skips
    // the listener.
    slider.SetValueWithoutNotify(2.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    EXPECT_FLOAT_EQ(last, 0.25f);
    slider.wholeNumbers = true;
    slider.maxValue = 10;
    // Release at 181 gives 81 / 200 * 10 = 4.05, which whole numbers round to 4.
    Drag({110, 110}, {181, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 4.0f);
}

// With a listener on the move requests a press and a keyboard step only ask (the listener glides);
// once the value is set some other way, steps count from it again;
// a drag follows the pointer and ends whatever routine glides the slider.
TEST_F(Layouts, SliderMoveRequestsGoToTheirListenerAndADragStopsAGlide) {
    GameObject& canvas = MakeCanvas("C", 0);
    GameObject& s = MakeElement("Slider", canvas, {100, 100, 200, 20});
    s.AddComponent<Engine::UI::Image>();
    auto& slider = s.AddComponent<Engine::UI::Slider>();
    slider.maxValue = 100;
    slider.SetValueWithoutNotify(50);
    std::vector<float> asked;
    slider.onMoveRequested.AddListener([&](float v) { asked.push_back(v); });
    // The press asks for 25, and this request, not the slider's value of 50, is what the first
    // step counts from.
    Tap({150, 110});
    struct Case {
        float fraction, expected;
    };
    // Steps count from the value last asked for: the slider is still on its way there.
    for (Case c : {Case{0.1f, 35}, Case{-0.1f, 25}, Case{0.8f, 100}, Case{-2.0f, 0}}) {
        slider.Step(c.fraction);
        EXPECT_FLOAT_EQ(asked.back(), c.expected);
    }
    EXPECT_EQ(asked.size(), 5u);
    EXPECT_FLOAT_EQ(slider.Value(), 50) << "asking moves nothing";

    bool glideRan = false;
    // The flag is a parameter and not a capture: the lambda object dies at the end of this
    // statement while the coroutine lives on. Parameters are kept in the coroutine's frame,
    // captures are not.
    slider.StartRoutine([](bool& ran) -> Engine::Scene::Routine {
        for (;;) {
            ran = true;
            co_await Engine::Scene::NextFrame{};
        }
    }(glideRan));
    Drag({110, 110}, {250, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 75);
    // The routine may have run before the drag. Clearing the flag and running one more frame shows
    // whether it is still alive.
    glideRan = false;
    Frame();
    EXPECT_FALSE(glideRan) << "the drag stopped the glide";
    EXPECT_EQ(asked.size(), 6u) << "the drag's press asked once, the drag itself set the value";
    slider.Step(0.1f);
    // The drag left 75, so a tenth more is 85. Its press at 110 had asked for 5, and counting from
    // that old request would give 15.
    EXPECT_FLOAT_EQ(asked.back(), 85) << "after the drag a step counts from where it left the slider";
}

} // namespace
} // namespace UITest
