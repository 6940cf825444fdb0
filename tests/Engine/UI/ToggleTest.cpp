// SPDX-License-Identifier: GPL-3.0-or-later
#include "UIFixture.h"

#include <vector>

#include "Engine/UI/Image.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"

namespace UITest {
namespace {

using Engine::UI::Image;
using Engine::UI::Toggle;
using Engine::UI::ToggleGroup;

// Sets up one group and lets each test add toggles to it. Every change that is notified lands in
// changes as index * 10, plus 1 when switched on, so a test can check which toggles reported and
// in what order: 11 is toggle 1 going on, 10 is the same toggle going off.
class ToggleGroups : public UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = &MakeCanvas("C", 0);
        groupObject = &MakeElement("Group", *canvas, {0, 0, 1280, 720});
        group = &groupObject->AddComponent<ToggleGroup>();
    }
    // Places toggles 100 apart and 90 wide, so neighbours never overlap. The checkmark is a child
    // of the toggle's object, which matters when the object is copied.
    Toggle& MakeToggle(int index, bool on) {
        GameObject& o = MakeElement("Toggle", *groupObject, {static_cast<float>(index) * 100, 0, 90, 50});
        o.AddComponent<Image>();
        GameObject& check = MakeElement("Check", o, {0, 0, 20, 20});
        auto& t = o.AddComponent<Toggle>();
        t.graphic = &check.AddComponent<Image>();
        t.SetIsOnWithoutNotify(on);
        t.SetGroup(group);
        // Added last, so that neither the starting state nor joining the group is recorded in
        // changes.
        t.onValueChanged.AddListener([this, index](bool v) { changes.push_back(index * 10 + (v ? 1 : 0)); });
        return t;
    }
    // A point 10 in from the toggle's top left corner: At(1) is (110, 10), inside the span from
    // 100 to 190.
    Vector2 At(int index) { return {static_cast<float>(index) * 100 + 10, 10}; }

    GameObject* canvas = nullptr;
    GameObject* groupObject = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<int> changes;
};

TEST_F(ToggleGroups, AtMostOneOnAndTheOnOneCannotBeClickedOff) {
    Toggle& a = MakeToggle(0, true);
    Toggle& b = MakeToggle(1, false);
    Toggle& c = MakeToggle(2, false);
    Tap(At(1));
    EXPECT_FALSE(a.IsOn());
    EXPECT_TRUE(b.IsOn());
    EXPECT_FALSE(c.IsOn());
    EXPECT_EQ(changes, (std::vector<int>{0, 11})); // a off, then b on
    EXPECT_TRUE(a.graphic->Enabled() == false && b.graphic->Enabled());
    // A second tap on the toggle that is already on would leave the group with none, so it must
    // have no effect.
    Tap(At(1));
    EXPECT_TRUE(b.IsOn());
    EXPECT_EQ(group->FirstActiveToggle(), &b);
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

TEST_F(ToggleGroups, SetWithoutNotifyRunsNoListenerButKeepsTheGroupRule) {
    Toggle& a = MakeToggle(0, true);
    Toggle& b = MakeToggle(1, false);
    b.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(a.IsOn());
    EXPECT_TRUE(b.IsOn());
    b.SetIsOn(false); // the only one on in a strict group stays on
    EXPECT_TRUE(b.IsOn());
    group->allowSwitchOff = true;
    b.SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(group->FirstActiveToggle(), nullptr);
    // Only the last switch-off reports. Neither the silent change, which also turned a off, nor
    // the refused switch-off adds an entry.
    EXPECT_EQ(changes, std::vector<int>{10});
}

// The group's list follows the order of joining, not the order of the children: a was made first
// but comes after b once it is shown again.
TEST_F(ToggleGroups, HiddenTogglesLeaveAndRejoinAtTheEnd) {
    Toggle& a = MakeToggle(0, true);
    Toggle& b = MakeToggle(1, false);
    a.Object()->SetActive(false);
    EXPECT_EQ(group->Toggles(), std::vector<Toggle*>{&b});
    a.Object()->SetActive(true);
    EXPECT_EQ(group->Toggles(), (std::vector<Toggle*>{&b, &a}));
}

TEST_F(ToggleGroups, CopiesOfATemplateToggleJoinItsGroup) {
    Toggle& proto = MakeToggle(0, false);
    // Hiding the original takes it out of the group, leaving the two copies as its members once
    // they are activated.
    proto.Object()->SetActive(false);
    GameObject& copy1 = world.Instantiate(*proto.Object(), groupObject);
    GameObject& copy2 = world.Instantiate(*proto.Object(), groupObject);
    copy1.SetActive(true);
    copy2.SetActive(true);
    Toggle* t1 = copy1.GetComponent<Toggle>();
    Toggle* t2 = copy2.GetComponent<Toggle>();
    ASSERT_TRUE(t1 && t2);
    // The group lies outside the copied object, so the copies keep pointing at the same one. The
    // checkmark lies inside it, so each copy must point at its own.
    EXPECT_EQ(t1->Group(), group);
    EXPECT_EQ(t1->onValueChanged.ListenerCount(), 0u); // listeners belong to the original
    t1->SetIsOn(true);
    t2->SetIsOn(true);
    EXPECT_FALSE(t1->IsOn());
    EXPECT_TRUE(t2->IsOn());
    // The checkmark of a copy is the copy's own.
    EXPECT_NE(t1->graphic, proto.graphic);
    EXPECT_TRUE(t1->graphic->Object()->IsChildOf(copy1));
}

TEST_F(ToggleGroups, GroupGoingAwayLeavesTogglesFree) {
    Toggle& a = MakeToggle(0, true);
    Toggle& b = MakeToggle(1, false);
    world.Destroy(*group);
    // Looks at the toggles only after a frame has run on the destroyed group; by then their group
    // pointer must be null, not left pointing at the removed component.
    Frame();
    EXPECT_EQ(a.Group(), nullptr);
    b.SetIsOn(true);
    a.SetIsOn(false);
    EXPECT_FALSE(a.IsOn());
    EXPECT_TRUE(b.IsOn());
}

// With allowSwitchOff left at its default, a group may not start empty, so the toggle that joined
// first is switched on.
TEST_F(ToggleGroups, StrictGroupSwitchesFirstOnWhenItStartsWithNone) {
    Toggle& a = MakeToggle(0, false);
    MakeToggle(1, false);
    Frame(); // the group starts
    EXPECT_TRUE(a.IsOn());
}

} // namespace
} // namespace UITest
