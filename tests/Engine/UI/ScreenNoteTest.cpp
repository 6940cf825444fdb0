// SPDX-License-Identifier: GPL-3.0-or-later
// A note on the screen leaves every control a player can press uncovered, and presses go
// through it to what lies under it.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Window.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScreenNote.h"
#include "Engine/UI/UIFrameHooks.h"
#include "Support/HeadlessLoop.h"
#include "UIFixture.h"

namespace UITest {
namespace {

using Engine::UI::ScreenNote;

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// A note 400 x 30 that wants to start at y 600, over the buttons of a dialog at various places.
TEST(ScreenNotePlace, KeepsClearOfWhatCanBePressed) {
    const float w = 400.0f, h = 30.0f;
    struct Case {
        std::string name;
        std::vector<Rect> pressable;
        bool clear; // a height that covers none of them exists
    };
    const std::vector<Case> cases = {
        {"nothing to press", {}, true},
        {"buttons elsewhere", {{100, 300, 120, 48}}, true},
        {"a dialog's buttons under the note", {{440, 590, 180, 48}, {660, 590, 180, 48}}, true},
        {"buttons above and below", {{500, 560, 280, 40}, {500, 640, 280, 40}}, true},
        {"a whole screen that takes presses with buttons on it",
         {{0, 0, 1280, 720}, {440, 590, 180, 48}, {500, 96, 280, 300}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float top = ScreenNote::TopClearOf(600.0f, w, h, c.pressable);
        const Rect plate = ScreenNote::PlateAt(top, w, h);
        EXPECT_GE(top, ScreenNote::HighestTop) << "not on the head bar";
        EXPECT_LE(plate.YMax(), 720.0f);
        if (c.pressable.empty()) {
            EXPECT_EQ(top, 600.0f) << "stays where it was asked to";
        }
        for (std::size_t i = c.clear ? 0 : 1; i < c.pressable.size(); ++i)
            EXPECT_FALSE(Overlaps(plate, c.pressable[i])) << "covers control " << i << " at top " << top;
    }
}

// Two notes at once (the screenshot's and an action's): the second moves off the first's plate,
// even where that means covering a control, and nearer heights come first.
TEST(ScreenNotePlace, KeepsOffAnotherNotesPlate) {
    const float w = 400.0f, h = 30.0f;
    const Rect first = ScreenNote::PlateAt(104.0f, 500.0f, 30.0f);
    struct Case {
        std::string name;
        float top;
        std::vector<Rect> pressable;
    };
    const std::vector<Case> cases = {
        {"wanting the same height", 104.0f, {}},
        {"pushed up to it by a dialog's buttons", 600.0f, {{0, 150, 1280, 570}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float top = ScreenNote::TopClearOf(c.top, w, h, c.pressable, {first});
        EXPECT_FALSE(Overlaps(ScreenNote::PlateAt(top, w, h), first)) << "at top " << top;
        EXPECT_GE(top, ScreenNote::HighestTop);
        EXPECT_LE(top, 160.0f) << "no further than it must";
    }
}

class ScreenNoteOverUI : public UIFixture {};

// What the UI counts as pressable: buttons that take presses now, not pictures, not buttons
// switched deaf, not what lies hidden outside a mask.
TEST_F(ScreenNoteOverUI, PressableAreTheControlsThatTakePresses) {
    GameObject& canvas = MakeCanvas("Form", 10);
    GameObject& button = MakeElement("Confirm", canvas, {440, 590, 180, 48});
    button.AddComponent<Engine::UI::Image>();
    button.AddComponent<Engine::UI::Button>();
    GameObject& picture = MakeElement("Picture", canvas, {0, 0, 300, 300});
    picture.AddComponent<Engine::UI::Image>();
    GameObject& deaf = MakeCanvas("Deaf", 5);
    deaf.AddComponent<Engine::UI::GraphicRaycaster>().SetEnabled(false);
    GameObject& hidden = MakeElement("Hidden", deaf, {900, 100, 100, 48});
    hidden.AddComponent<Engine::UI::Image>();
    hidden.AddComponent<Engine::UI::Button>();
    UI().Prepare();
    const std::vector<Rect> pressable = UI().PressableRects();
    ASSERT_EQ(pressable.size(), 1u);
    EXPECT_EQ(pressable.front(), (Rect{440, 590, 180, 48}));
}

// In the real frame loop: a note over a screen that takes presses everywhere (so no height is
// clear) lets a tap on it through to the button under it.
TEST(ScreenNoteInLoop, TakesNoTaps) {
    Tests::HeadlessLoop headless;
    ASSERT_NO_FATAL_FAILURE(headless.OpenHeadlessLoop());
    auto& loop = headless.loop;
    auto& world = headless.world;
    int frame = 0;
    loop->AddStep(Engine::Platform::FramePhase::Input, [&](Engine::Platform::FrameContext& ctx) {
        if (frame == 2) ctx.input.InjectTouchDown({640, 720 - 612}); // y up: the note's middle
        if (frame == 3) ctx.input.InjectTouchUp();
        ++frame;
    });
    Engine::UI::UIFrameHooks::Install(*loop);
    auto note = std::make_unique<ScreenNote>(*loop, 600.0f);

    auto& canvas = world->CreateObject("Default");
    canvas.AddComponent<Engine::UI::RectTransform>().Stretch();
    canvas.AddComponent<Engine::UI::Canvas>();
    auto& screen = world->CreateObject("Screen", &canvas);
    screen.AddComponent<Engine::UI::RectTransform>().Stretch();
    screen.AddComponent<Engine::UI::Image>();
    int clicks = 0;
    screen.AddComponent<Engine::UI::Button>().onClick.AddListener([&] { ++clicks; });

    // A second note wanting the same height, shown while the first is up, lies beside it.
    auto second = std::make_unique<ScreenNote>(*loop, 600.0f);

    loop->RunFrame();
    note->Show("已上架");
    for (int i = 0; i < 4; ++i)
        loop->RunFrame();
    EXPECT_EQ(note->Text(), "已上架");
    EXPECT_EQ(clicks, 1);
    second->Show("截图已保存: shot.png");
    loop->RunFrame();
    loop->RunFrame();
    EXPECT_GT(second->ShownPlate().h, 0.0f);
    EXPECT_FALSE(Overlaps(note->ShownPlate(), second->ShownPlate()));
    second.reset();
    note.reset();
}

} // namespace
} // namespace UITest
