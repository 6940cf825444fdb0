// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's focus: Tab and Shift+Tab in reading order, the arrow keys to the nearest control
// that way, Enter and Space pressing the focused control, a slider stepped by Left and Right;
// hidden, disabled and masked-away controls are out of reach; a scope limits the reach, may keep
// the arrows and names the control that takes the focus when it changes; the outline is drawn.
#include "UIFixture.h"

#include <map>
#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/KeyboardFocus.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"

namespace UITest {
namespace {

using Engine::Input::Key;
using Engine::UI::Button;
using Engine::UI::KeyboardFocus;
using Engine::UI::Selectable;

//   A     B        C          (row 1)
//   D              E          (row 2)
//   [list: R1 shown, R2 scrolled out of its mask]   Hidden (inactive), Off (not interactable)
class Focus : public UIFixture {
  protected:
    // Seven controls go straight on the canvas and two into a masked list. Every test starts from
    // this layout, and only A, B, C, D, E and R1 can take the focus.
    void SetUp() override {
        UIFixture::SetUp();
        canvas = &MakeCanvas("Screen", 0);
        // B sits 10 units lower than A and C but belongs to the same row. A plain sort by top edge
        // would give A, C, B, so the reading-order test also covers slightly uneven rows.
        for (auto [name, r] : std::map<std::string, Rect>{{"A", {100, 100, 160, 60}},
                                                          {"B", {400, 110, 160, 60}},
                                                          {"C", {800, 100, 160, 60}},
                                                          {"D", {100, 300, 160, 60}},
                                                          {"E", {800, 300, 160, 60}},
                                                          {"Hidden", {400, 300, 160, 60}},
                                                          {"Off", {400, 400, 160, 60}}})
            buttons[name] = &MakeButton(name, *canvas, r);
        // Hidden fills the gap between D and E, so Left from E reaches D only if inactive controls
        // are passed over.
        buttons["Hidden"]->Object()->SetActive(false);
        buttons["Off"]->SetInteractable(false);
        // The list covers y 500 to 580. R1 lands at 510 to 570, inside it; R2 lands at 610 to 670,
        // wholly outside, so the mask alone puts it out of reach.
        GameObject& list = MakeElement("List", *canvas, {100, 500, 400, 80});
        list.AddComponent<Engine::UI::RectMask>();
        buttons["R1"] = &MakeButton("R1", list, {0, 10, 160, 60});
        buttons["R2"] = &MakeButton("R2", list, {0, 110, 160, 60});
        Render(); // lays the controls out
    }
    Button& MakeButton(const std::string& name, GameObject& parent, Rect r) {
        GameObject& o = MakeElement(name, parent, r);
        o.AddComponent<Engine::UI::Image>();
        auto& b = o.AddComponent<Button>();
        // The name is copied into the listener because the click comes long after the reference
        // parameter is gone.
        b.onClick.AddListener([this, name] { pressed.push_back(name); });
        return b;
    }
    // Tests set state through one call and read it through the next, so this relies on Of giving
    // back the same focus object for the same world.
    KeyboardFocus& F() { return KeyboardFocus::Of(world); }
    // One call stands for one frame of input. The key has to be injected after BeginFrame and
    // before ProcessKeys, which reads it from the input; no frame loop runs.
    void Press(Key key, bool shift = false) {
        input.BeginFrame();
        input.InjectKeyPress(key, shift);
        F().ProcessKeys(input);
    }
    // An empty string means that nothing has the focus; no control here has an empty name.
    std::string FocusedName() {
        Selectable* s = F().Focused();
        return s ? s->Object()->Name() : "";
    }

    GameObject* canvas = nullptr;
    // Lookup with operator[] inserts a null pointer for an unknown name, and SetFocus takes null
    // as "no focus". A misspelt name therefore clears the focus instead of failing to compile.
    std::map<std::string, Button*> buttons;
    std::vector<std::string> pressed;
    // Must stay above input: members are built in declaration order and input is constructed from
    // it.
    Engine::Render::Letterbox letterbox;
    Engine::Input::Input input{letterbox};
};

TEST_F(Focus, TabStepsInReadingOrderOverWhatIsInReachAndWraps) {
    std::vector<std::string> names;
    for (Selectable* s : F().Candidates())
        names.push_back(s->Object()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D", "E", "R1"}));
    std::vector<std::string> forward, back;
    // Nothing is focused at first, so the first Tab lands on A. Six controls are in reach, so the
    // sixth Tab gives R1 and the seventh wraps to A.
    for (int i = 0; i < 7; ++i) {
        Press(Key::Tab);
        forward.push_back(FocusedName());
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"A", "B", "C", "D", "E", "R1", "A"}));
    // Going back from A wraps the other way, to the last control R1, and then on to E and D.
    for (int i = 0; i < 3; ++i) {
        Press(Key::Tab, true);
        back.push_back(FocusedName());
    }
    EXPECT_EQ(back, (std::vector<std::string>{"R1", "E", "D"}));
    EXPECT_TRUE(F().Shown());
}

TEST_F(Focus, ArrowsGoToTheNearestControlThatWay) {
    struct Case {
        const char* from;
        Key key;
        const char* to;
    };
    // C with Right names itself as the target: with no control that way the focus stays where it
    // is. D with Down has to pass over the disabled Off and reach down to R1.
    const Case cases[] = {
        {"A", Key::Right, "B"}, {"B", Key::Right, "C"}, {"C", Key::Right, "C"}, {"A", Key::Down, "D"},
        {"D", Key::Down, "R1"}, {"C", Key::Down, "E"},  {"E", Key::Left, "D"},  {"E", Key::Up, "C"},
        {"B", Key::Left, "A"},  {"R1", Key::Up, "D"},
    };
    for (const Case& c : cases) {
        // Focus is set afresh for each row, so no case depends on where the one before it ended.
        F().SetFocus(buttons[c.from]);
        Press(c.key);
        EXPECT_EQ(FocusedName(), c.to) << "from " << c.from;
    }
    F().SetFocus(nullptr);
    Press(Key::Down);
    EXPECT_EQ(FocusedName(), "A") << "the first arrow focuses the first control";
}

TEST_F(Focus, EnterAndSpacePressTheFocusedControlOnly) {
    Press(Key::Enter);
    EXPECT_TRUE(pressed.empty()) << "nothing focused, nothing pressed";
    F().SetFocus(buttons["C"]);
    Press(Key::Enter);
    Press(Key::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"C", "C"}));
    // C had the focus until now. If it still had it when Enter arrives, a third press would be
    // recorded, so the count of 2 also shows that C lost it.
    F().SetFocus(buttons["Off"]);
    Press(Key::Enter);
    EXPECT_EQ(pressed.size(), 2u) << "a control that takes no press is never focused";
    GameObject& t = MakeElement("Switch", *canvas, {800, 400, 60, 60});
    t.AddComponent<Engine::UI::Image>();
    auto& toggle = t.AddComponent<Engine::UI::Toggle>();
    // The switch was added after SetUp rendered, so it needs a layout pass of its own before it is
    // focused.
    Render();
    F().SetFocus(&toggle);
    Press(Key::Enter);
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(Focus, AFocusedSliderStepsWithLeftAndRight) {
    GameObject& s = MakeElement("Volume", *canvas, {800, 500, 300, 30});
    s.AddComponent<Engine::UI::Image>();
    auto& slider = s.AddComponent<Engine::UI::Slider>();
    slider.maxValue = 100;
    slider.SetValueWithoutNotify(50);
    Render();
    F().SetFocus(&slider);
    // Each key moves the slider by a tenth of its range, here 10: 50 goes to 60, 70 and back to
    // 60. Two steps right and one left prove both directions with one check.
    Press(Key::Right);
    Press(Key::Right);
    Press(Key::Left);
    EXPECT_FLOAT_EQ(slider.Value(), 60);
    EXPECT_EQ(FocusedName(), "Volume") << "left and right stay on the slider";
    // Up is not a slider key, so it moves the focus as usual, to E, which lies straight above.
    Press(Key::Up);
    EXPECT_EQ(FocusedName(), "E");
}

TEST_F(Focus, AScopeLimitsTheReachKeepsTheArrowsAndPrefersAControl) {
    GameObject& popup = MakeCanvas("Popup", 10);
    Button& ok = MakeButton("Ok", popup, {500, 300, 160, 60});
    Button& cancel = MakeButton("Cancel", popup, {700, 300, 160, 60});
    Render();
    // The scope holds the canvases in reach, whether arrows move the focus, and the control to
    // focus first. The lambda refers to popup and ok, so both must live as long as this source is
    // in use.
    F().SetScopeSource([&] { return KeyboardFocus::Scope{{&popup}, true, &ok}; });
    Press(Key::Enter);
    EXPECT_EQ(pressed, std::vector<std::string>{"Ok"})
        << "Enter confirms: the preferred control took the focus";
    Press(Key::Right);
    EXPECT_EQ(FocusedName(), "Cancel");
    // With two controls in reach, Tab from Cancel wraps to Ok. Without the scope, the screen's
    // controls would be candidates as well.
    Press(Key::Tab);
    EXPECT_EQ(FocusedName(), "Ok") << "only the pop-up's controls are in reach";
    (void)cancel;

    // No preferred control is given and the arrows are not kept, so Down neither finds a focus nor
    // creates one. Tab still works, and Right then leaves A focused although B lies that way.
    F().SetScopeSource([&] { return KeyboardFocus::Scope{{canvas}, false, nullptr}; });
    Press(Key::Down);
    EXPECT_EQ(FocusedName(), "") << "a new scope starts without focus; its arrows are not the focus's";
    Press(Key::Tab);
    EXPECT_EQ(FocusedName(), "A");
    Press(Key::Right);
    EXPECT_EQ(FocusedName(), "A");
}

TEST_F(Focus, TheFocusAndTheHoverAreOutlined) {
    auto pixel = [this](int x, int y) {
        // The pitch is in bytes, and dividing by 4 turns it into a row length in 32-bit pixels.
        // This holds only for a target with four bytes per pixel.
        Uint32 p = static_cast<Uint32*>(target->pixels)[y * target->pitch / 4 + x];
        Uint8 r, g, b;
        SDL_GetRGB(p, target->format, &r, &g, &b);
        return std::vector<int>{r, g, b};
    };
    Render();
    // Samples above the middle of B's top edge, 3 pixels outside the button, where only an outline
    // can change the colour.
    const auto before = pixel(400 + 80, 110 - 3);
    Press(Key::Tab);
    Press(Key::Tab); // B
    Render();
    // Draw comes after Render so that the outline lies on top of the freshly painted canvases.
    F().Draw(renderer, 1.0f, {0, 0});
    const auto ring = pixel(400 + 80, 110 - 3);
    EXPECT_NE(ring, before);
    EXPECT_GT(ring[0], 200) << "the focus outline is bright orange and white";
    // The focus stays on B while D is hovered, so both outlines have to appear in the same
    // drawing. The green channel is read 4 pixels above D's top edge.
    F().SetHovered(buttons["D"]);
    Render();
    F().Draw(renderer, 1.0f, {0, 0});
    EXPECT_GT(pixel(100 + 80, 300 - 4)[1], 150) << "the hovered control is outlined too";
    EXPECT_NE(F().DrawSignature(), 0u);
    SaveScreenshot("focus_outlines");
}

} // namespace
} // namespace UITest
