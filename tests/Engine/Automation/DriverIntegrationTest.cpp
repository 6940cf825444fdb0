// SPDX-License-Identifier: GPL-3.0-or-later
// The automation driver against a real form in an offscreen frame loop: taps reach the button
// through the UI's pointer dispatch, texts are read from labels, screenshots come from the renderer.
#include "Engine/Automation/EngineTarget.h"
#include "Engine/Automation/ScriptDriver.h"
#include "Engine/Automation/ScriptParser.h"
#include "Engine/Framework/OffscreenGame.h"
#include "Engine/Framework/UI/UIFormLogic.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <sstream>

namespace {

using namespace Engine::Automation;

// Both the path the layout is written to in the test project and the name the form is opened by.
// The scripts address the form by its group and file stem, as in Default/MainUI.
const std::string MainForm = "Assets/Game/UI/UIForm/MainUI.qobj";

// Positions here are worked into the expected output below. With anchors and pivot at zero,
// StartButton covers x 540 to 740 and y 400 to 490. Panel's image has raycastTarget off, and Title
// carries a colour tag that the expected texts leave out.
const char* MainLayout = R"({
  "name": "Layout",
  "components": [{"type": "RectTransform", "properties": {"stretch": true}}, {"type": "Canvas"}],
  "children": [
    {"name": "Panel", "components": [
        {"type": "RectTransform", "properties": {"stretch": true}},
        {"type": "Image", "properties": {"color": "#203050ff", "raycastTarget": false}}],
     "children": [
        {"name": "Title", "components": [
            {"type": "RectTransform", "properties": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                     "anchoredPosition": [440, 120], "sizeDelta": [400, 80]}},
            {"type": "Label", "properties": {"text": "<color=yellow>主菜单</color>", "fontSize": 48}}]},
        {"name": "Hint", "components": [
            {"type": "RectTransform", "properties": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                     "anchoredPosition": [440, 220], "sizeDelta": [400, 60]}},
            {"type": "Label", "properties": {"text": "点击开始", "fontSize": 32}}]},
        {"name": "StartButton", "components": [
            {"type": "RectTransform", "properties": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                     "anchoredPosition": [540, 400], "sizeDelta": [200, 90]}},
            {"type": "Image", "properties": {"color": "#3080e0ff"}},
            {"type": "Button"}]}
     ]}
  ]
})";

// The form's logic: the start button renames the title and hides the hint.
class MainLogic : public Engine::Framework::UI::UIFormLogic {
  public:
    // The paths start at the form's own object, so they hold in whichever UI group the form is
    // opened.
    void OnInit(const Engine::Framework::UserData&) override {
        auto* button = Object()->Find("Panel/StartButton")->GetComponent<Engine::UI::Button>();
        button->onClick.AddListener([this] {
            Object()->Find("Panel/Title")->GetComponent<Engine::UI::Label>()->SetText("已开始");
            Object()->Find("Panel/Hint")->SetActive(false);
        });
    }
};

// Joins the script driver to the game: Play lets the driver act inside each frame, the target
// turns its taps into the game's pointer fields, and the afterRender hook hands the target the
// renderer. The constructor opens the form for every test.
class DriverIntegrationTest : public ::testing::Test {
  protected:
    DriverIntegrationTest() : game("driver") {
        game.project.Write(MainForm, MainLayout);
        game.UI().OpenUIForm<MainLogic>(MainForm, "Default");
        // The game has a single pointer, so a touch becomes state: down and move both keep it
        // pressed at the new position, and up releases it at the position given. Back does
        // nothing, as no script here uses it.
        target =
            std::make_unique<EngineTarget>(*game.world, &game.UI(),
                                           EngineTarget::InputSink{
                                               .TouchDown = [this](float x, float y) { Pointer(true, x, y); },
                                               .TouchMove = [this](float x, float y) { Pointer(true, x, y); },
                                               .TouchUp = [this](float x, float y) { Pointer(false, x, y); },
                                               .BackRelease = [] {},
                                           });
        game.afterRender = [this] { target->AfterRender(game.renderer); };
        shots = std::filesystem::path(QUILLARA_TEST_OUTPUT_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
    }
    // Calls no UI code itself; a press reaches the button only once a frame of the game has dealt
    // with these fields.
    void Pointer(bool down, float x, float y) {
        game.pointerDown = down;
        game.pointerX = x;
        game.pointerY = y;
    }
    // Runs the script to its end; returns the exit code.
    int Play(const std::string& script, int maxFrames = 1000) {
        auto parsed = ScriptParser::Parse(script);
        EXPECT_TRUE(parsed.Ok()) << parsed.Error;
        ScriptDriver driver(parsed.Commands, *target, shots.string(), out, err);
        bool running = true;
        // Stops when the driver reports it is finished or after maxFrames, so a script that never
        // ends fails the test instead of hanging it. The frame in which the driver finishes is
        // still run.
        for (int i = 0; i < maxFrames && running; ++i)
            game.Frame([&] { running = driver.BeforeFrame(FrameworkTest::OffscreenGame::Delta); });
        // False when the loop ran out of frames, in which case the exit code below would not be
        // that of a finished script.
        EXPECT_TRUE(driver.Ended());
        return driver.ExitCode();
    }

    // Declared before target, which was built from the game's world and UI: members are destroyed
    // in reverse order, so the target goes first.
    FrameworkTest::OffscreenGame game;
    std::unique_ptr<EngineTarget> target;
    std::filesystem::path shots;
    std::ostringstream out, err;
};

TEST_F(DriverIntegrationTest, TapsTheButtonChecksTextsAndTakesAScreenshot) {
    // Removes the picture of an earlier run, so that loading it below proves this run wrote it. A
    // file that is not there is no error.
    std::filesystem::remove(shots / "driver-main.png");
    const int code = Play("# the form loads on the first frame\n"
                          "expect-text Default/MainUI/Panel/Title 主菜单\n"
                          "expect-visible Default/MainUI/**/Hint\n"
                          "tap Default/MainUI/**/StartButton\n"
                          "expect-text-contains **/Title 开始\n"
                          "expect-absent Default/MainUI/Panel/Hint\n"
                          "screenshot driver-main\n"
                          "dump\n");
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_TRUE(err.str().empty()) << err.str();
    SDL_Surface* png = IMG_Load((shots / "driver-main.png").string().c_str());
    // Must be fatal, because the size checks read through the pointer.
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 720);
    SDL_FreeSurface(png);
    const std::string dump = out.str();
    EXPECT_NE(dump.find("Default [RectTransform, UIGroupHelperBase]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Title [RectTransform, Label] \"已开始\""), std::string::npos) << dump;
    // The pointer position is the button's centre: 540 + 200 / 2 = 640 and 400 + 90 / 2 = 445.
    EXPECT_NE(dump.find("StartButton [RectTransform, Image, Button] (pointer at 640,445)"), std::string::npos)
        << dump;
}

TEST_F(DriverIntegrationTest, AFailedExpectationEndsWithThreeAndSaysWhatItFound) {
    // The wait of 1000 frames comes after the failing line on purpose: together with the frame
    // before it, it exceeds Play's default budget, so Play's Ended check also fails if the driver
    // carries on after the failure.
    const int code = Play("frames 1\n"
                          "expect-text Default/MainUI/Panel/Title 不对\n"
                          "frames 1000\n");
    EXPECT_EQ(code, 3);
    EXPECT_EQ(err.str(), "script:2: expected text \"不对\" at Default/MainUI/Panel/Title found \"主菜单\"\n");
}

TEST_F(DriverIntegrationTest, TapWaitsForTheFormAndGivesUpOnWhatNeverTakesAPointer) {
    // Title is shown but is a plain label with no Button, so the path matches one object and the
    // tap still has no receiver. The driver has to give up within Play's 1000 frames.
    const int code = Play("tap Default/MainUI/Panel/Title\n");
    EXPECT_EQ(code, 3);
    EXPECT_EQ(err.str(),
              "script:1: expected a shown object taking a pointer at Default/MainUI/Panel/Title found 1 "
              "shown match(es), none taking a pointer\n");
}

// A long list of 500 rows under the panel with objects for three of them; bringing a row into view
// moves the three to that row and the ones after it.
class LongListLogic : public Engine::Framework::UI::UIFormLogic {
  public:
    std::vector<std::size_t> revealed;

    void OnInit(const Engine::Framework::UserData&) override {
        auto& list = Object()->Find("Panel")->CreateChild("List");
        auto& rt = list.AddComponent<Engine::UI::RectTransform>();
        rt.Stretch();
        auto& group = list.AddComponent<Engine::UI::VerticalLayoutGroup>();
        for (int k = 0; k < 3; ++k) {
            auto& row = list.CreateChild("Row");
            row.AddComponent<Engine::UI::RectTransform>().sizeDelta = {400, 40};
            row.AddComponent<Engine::UI::Label>();
        }
        Engine::UI::VerticalLayoutGroup::VirtualRows rows;
        rows.count = 500;
        rows.rowHeight = 40;
        // The list and group are captured by reference and must outlive the callback. It reads the
        // group's own virtualRows, not the local copy, which is gone once OnInit returns.
        rows.reveal = [this, &group, &list](std::size_t row) {
            revealed.push_back(row);
            // Keeps the window of three inside the 500 rows: 500 - 3 = 497. Row 321 gives rows 321
            // to 323, while row 499 gives 497 to 499, with the wanted row on the last object.
            group.virtualRows->first = std::min<std::size_t>(row, 497);
            Show(list, group.virtualRows->first);
        };
        group.virtualRows = rows;
        // No row has been revealed yet, so the first three labels are filled in directly.
        Show(list, 0);
    }

  private:
    // Relabels the same three objects instead of making new ones; child k stands for row first +
    // k. The list must already have three children, each with a Label.
    static void Show(Engine::Scene::GameObject& list, std::size_t first) {
        for (std::size_t k = 0; k < 3; ++k)
            list.Child(k)->GetComponent<Engine::UI::Label>()->SetText("row " + std::to_string(first + k));
    }
};

TEST_F(DriverIntegrationTest, RowsOfALongListAreFoundByTheirRowWhetherMadeOrNot) {
    // The fixture has already opened this form with MainLogic; it is closed so that the same
    // layout can be opened with the list logic in another group.
    game.UI().CloseAllLoadedUIForms();
    game.UI().OpenUIForm<LongListLogic>(MainForm, "Top");
    // The number in brackets is a row of the list, not a child index, as only three children
    // exist. Row 322 is asked for right after 321 has brought it in, and 500 is one past the last
    // row. Row 3 comes last because its failure ends the script: by then the objects stand for
    // rows 497 to 499, yet the row still counts as shown.
    const int code = Play("expect-text Top/MainUI/**/List/Row[1] row 1\n"
                          "expect-text Top/MainUI/**/List/Row[321] row 321\n"
                          "expect-text Top/MainUI/**/List/Row[322] row 322\n"
                          "expect-visible Top/MainUI/**/List/Row[499]\n"
                          "expect-absent Top/MainUI/**/List/Row[500]\n"
                          "expect-absent Top/MainUI/**/List/Row[3]\n");
    EXPECT_EQ(code, 3) << "row 3 is there, only not made";
    EXPECT_NE(err.str().find("script:6: expected nothing shown at Top/MainUI/**/List/Row[3]"),
              std::string::npos)
        << err.str();
}

} // namespace
