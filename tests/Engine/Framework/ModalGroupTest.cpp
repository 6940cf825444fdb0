// SPDX-License-Identifier: GPL-3.0-or-later
// A modal group's top form takes every tap: what lies under it stays drawn but no longer answers,
// forms opened above it answer, and a form that gives up the pointer (one on its way out) leaves
// it to the form below.
#include "Engine/Framework/OffscreenGame.h"
#include "Engine/Framework/UI/UIFormLogic.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string Bar = "Assets/Game/UI/UIForm/BarUI.qobj";
const std::string Pop = "Assets/Game/UI/UIForm/PopUI.qobj";

// A form of one button, 200 x 100 at (x, y), on its own sorted canvas.
std::string ButtonLayout(int x, int y) {
    return R"({"name": "F", "components": [{"type": "RectTransform", "properties": {"stretch": true}},
      {"type": "Canvas", "properties": {"overrideSorting": true}}],
      "children": [{"name": "Button", "components": [
        {"type": "RectTransform", "properties": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [200, 100]}},
        {"type": "Image"}, {"type": "Button"}]}]})";
}

class CountingForm : public Engine::Framework::UI::UIFormLogic {
  public:
    int presses = 0;
    bool holds = true;
    void OnInit(const Engine::Framework::UserData&) override {
        Object()->Find("Button")->GetComponent<Engine::UI::Button>()->onClick.AddListener(
            [this] { ++presses; });
    }
    bool HoldsPointer() const override { return holds; }
};

class ModalGroupTest : public ::testing::Test {
  protected:
    ModalGroupTest() : game("modal") {
        game.project.Write(Bar, ButtonLayout(0, 600));   // a bar at the bottom
        game.project.Write(Pop, ButtonLayout(500, 300)); // a pop-up in the middle
        game.UI().GetUIGroup("Dialog")->SetModal(true);
    }
    CountingForm* Open(const std::string& address, const std::string& group) {
        const int id = game.UI().OpenUIForm<CountingForm>(address, group);
        game.Frames(2);
        auto* form = game.UI().GetUIForm(id);
        return form ? static_cast<CountingForm*>(form->Logic()) : nullptr;
    }
    FrameworkTest::OffscreenGame game;
};

TEST_F(ModalGroupTest, APopupTakesEveryTapUntilItGivesUpThePointer) {
    CountingForm* bar = Open(Bar, "Default");
    ASSERT_NE(bar, nullptr);
    game.Tap(100, 650);
    EXPECT_EQ(bar->presses, 1) << "alone, the bar answers";

    CountingForm* pop = Open(Pop, "Dialog");
    ASSERT_NE(pop, nullptr);
    game.Tap(100, 650);
    EXPECT_EQ(bar->presses, 1) << "under a pop-up the bar is deaf, though nothing covers that spot";
    game.Tap(600, 350);
    EXPECT_EQ(pop->presses, 1) << "the pop-up itself answers";

    CountingForm* upper = Open(Bar, "Dialog"); // a second pop-up, at the bar's place
    game.Tap(600, 350);
    EXPECT_EQ(pop->presses, 1) << "the pop-up under the new one is deaf too";
    game.Tap(100, 650);
    EXPECT_EQ(upper->presses, 1) << "the top one answers";

    upper->holds = false; // on its way out
    game.Tap(600, 350);
    EXPECT_EQ(pop->presses, 2) << "the one below takes the pointer back";

    game.UI().CloseUIForm(upper);
    game.UI().CloseUIForm(pop);
    game.Frame();
    game.Tap(100, 650);
    EXPECT_EQ(bar->presses, 2) << "with no pop-up the bar answers again";
}

} // namespace
