// SPDX-License-Identifier: GPL-3.0-or-later
#include "UIFixture.h"

#include <string>
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIInspector.h"

namespace UITest {
namespace {

using Engine::UI::Button;
using Engine::UI::Image;

class PointerDispatch : public UIFixture {
  protected:
    // A clickable image button that records its name into `clicks`.
    Button& MakeButton(const std::string& name, GameObject& parent, Rect r) {
        GameObject& o = MakeElement(name, parent, r);
        o.AddComponent<Image>();
        auto& b = o.AddComponent<Button>();
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

TEST_F(PointerDispatch, TopmostCanvasBySortingOrderThenHierarchy) {
    GameObject& low = MakeCanvas("Low", 5);
    GameObject& high = MakeCanvas("High", 10);
    MakeButton("A", high, {100, 100, 200, 100});
    MakeButton("B", low, {100, 100, 200, 100});
    Tap({150, 150});
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});

    high.GetComponent<Engine::UI::Canvas>()->sortingOrder = 1;
    Tap({150, 150});
    EXPECT_EQ(clicks.back(), "B");

    // Equal orders: the later canvas in the hierarchy is on top.
    high.GetComponent<Engine::UI::Canvas>()->sortingOrder = 5;
    Tap({150, 150});
    EXPECT_EQ(clicks.back(), "A");
}

TEST_F(PointerDispatch, NestedCanvasSortsOnItsOwnOnlyWithOverride) {
    GameObject& group = MakeCanvas("Group", 100);
    GameObject& other = MakeCanvas("Other", 200);
    MakeButton("Other", other, {0, 0, 400, 400});
    GameObject& form = MakeCanvas("Form", 300, &group, /*override*/ false);
    MakeButton("Form", form, {0, 0, 400, 400});
    // Without override the form draws with its group (100), under "Other" (200).
    Tap({50, 50});
    EXPECT_EQ(clicks.back(), "Other");
    form.GetComponent<Engine::UI::Canvas>()->overrideSorting = true;
    Tap({50, 50});
    EXPECT_EQ(clicks.back(), "Form");
}

TEST_F(PointerDispatch, ChildrenAreOverParentsAndLaterSiblingsOverEarlier) {
    GameObject& canvas = MakeCanvas("C", 0);
    Button& parent = MakeButton("Parent", canvas, {0, 0, 500, 500});
    MakeButton("First", *parent.Object(), {0, 0, 100, 100});
    MakeButton("Second", *parent.Object(), {50, 50, 100, 100});
    Tap({75, 75});
    Tap({25, 25});
    Tap({300, 300});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Second", "First", "Parent"}));
}

TEST_F(PointerDispatch, LabelsAndImagesInsideAButtonPassThePressUp) {
    GameObject& canvas = MakeCanvas("C", 0);
    Button& b = MakeButton("Button", canvas, {0, 0, 200, 80});
    GameObject& icon = MakeElement("Icon", *b.Object(), {10, 10, 40, 40});
    icon.AddComponent<Image>();
    Tap({20, 20});
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
    EXPECT_EQ(UI().PressTargetAt({20, 20}), b.Object());
}

TEST_F(PointerDispatch, OpacityGroupsAndDisabledCanvasesLetThePointerThrough) {
    GameObject& low = MakeCanvas("Low", 0);
    GameObject& high = MakeCanvas("High", 1);
    MakeButton("Low", low, {0, 0, 100, 100});
    MakeButton("High", high, {0, 0, 100, 100});
    auto& group = high.AddComponent<Engine::UI::CanvasGroup>();
    group.blocksRaycasts = false;
    Tap({10, 10});
    EXPECT_EQ(clicks.back(), "Low");

    group.blocksRaycasts = true;
    group.interactable = false; // hit, but the button does nothing
    Tap({10, 10});
    EXPECT_EQ(clicks.size(), 1u);

    group.interactable = true;
    high.GetComponent<Engine::UI::Canvas>()->SetEnabled(false);
    Tap({10, 10});
    EXPECT_EQ(clicks.back(), "Low");
    high.SetActive(false);
    Tap({10, 10});
    EXPECT_EQ(clicks.size(), 3u);

    high.SetActive(true);
    high.GetComponent<Engine::UI::Canvas>()->SetEnabled(true);
    high.AddComponent<Engine::UI::GraphicRaycaster>().SetEnabled(false);
    Tap({10, 10});
    EXPECT_EQ(clicks.back(), "Low");
    EXPECT_EQ(clicks.size(), 4u);
}

TEST_F(PointerDispatch, ClickNeedsPressAndReleaseOnTheSameControl) {
    GameObject& canvas = MakeCanvas("C", 0);
    MakeButton("A", canvas, {0, 0, 100, 100});
    MakeButton("B", canvas, {200, 0, 100, 100});
    UI().ProcessPointer({true, {10, 10}, {}});
    UI().ProcessPointer({false, {210, 10}, {}});
    UI().ProcessPointer({true, {500, 500}, {}});
    UI().ProcessPointer({false, {10, 10}, {}});
    EXPECT_TRUE(clicks.empty());
    // Moving within the button and releasing on it still clicks.
    UI().ProcessPointer({true, {10, 10}, {}});
    UI().ProcessPointer({true, {60, 60}, {}});
    UI().ProcessPointer({false, {60, 60}, {}});
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(PointerDispatch, ListenersAreRemovedByIdOrAllAtOnce) {
    GameObject& canvas = MakeCanvas("C", 0);
    Button& b = MakeButton("A", canvas, {0, 0, 100, 100});
    int extra = 0;
    const auto id = b.onClick.AddListener([&] { ++extra; });
    Tap({10, 10});
    EXPECT_TRUE(b.onClick.RemoveListener(id));
    EXPECT_FALSE(b.onClick.RemoveListener(id));
    Tap({10, 10});
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(clicks.size(), 2u);
    b.onClick.RemoveAllListeners();
    Tap({10, 10});
    EXPECT_EQ(clicks.size(), 2u);
    b.SetInteractable(false);
    b.onClick.AddListener([&] { ++extra; });
    Tap({10, 10});
    EXPECT_EQ(extra, 1);
}

// A button that hides itself (a dialog closing) while pressed, or is destroyed: release is harmless.
TEST_F(PointerDispatch, PressedObjectGoingAwayIsForgotten) {
    GameObject& canvas = MakeCanvas("C", 0);
    Button& b = MakeButton("A", canvas, {0, 0, 100, 100});
    UI().ProcessPointer({true, {10, 10}, {}});
    world.Destroy(*b.Object());
    Frame();
    UI().ProcessPointer({false, {10, 10}, {}});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(UI().Raycast({10, 10}), nullptr);
}

TEST_F(PointerDispatch, InspectorReportsPointerTakersRectanglesAndPlainText) {
    GameObject& canvas = MakeCanvas("C", 0);
    Button& b = MakeButton("A", canvas, {20, 30, 100, 50});
    GameObject& deco = MakeElement("Deco", canvas, {0, 0, 10, 10});
    deco.AddComponent<Image>();
    using Engine::UI::UIInspector;
    EXPECT_TRUE(UIInspector::TakesPointer(*b.Object()));
    EXPECT_FALSE(UIInspector::TakesPointer(deco));
    EXPECT_EQ(UIInspector::ScreenRect(*b.Object()), (Rect{20, 30, 100, 50}));
    b.SetInteractable(false);
    EXPECT_FALSE(UIInspector::TakesPointer(*b.Object()));
    b.SetInteractable(true);
    canvas.GetComponent<Engine::UI::Canvas>()->SetEnabled(false);
    EXPECT_FALSE(UIInspector::IsShown(*b.Object()));
    EXPECT_FALSE(UIInspector::TakesPointer(*b.Object()));
}

} // namespace
} // namespace UITest
