// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Automation/ScriptRunner.h"
#include "Engine/Automation/ScriptParser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace {

using namespace Engine::Automation;

// A fake game: a button that, once tapped, shows a label; every input call is recorded with the
// frame it was made for.
class FakeGame : public AutomationTarget {
  public:
    // Play sets this before each step; the recorded input and showLabelAtFrame are both measured
    // against it.
    int frame = 0;
    bool labelShown = false;
    // A negative value turns the timed label off, so that just a release can bring it up.
    int showLabelAtFrame = -1;
    std::vector<std::string> input;
    std::string requestedShot;
    // When false, ScreenshotResult refuses with \"disk full\".
    bool shotOk = true;

    // Builds the tree anew on each call, so a label that has just come up is in the next snapshot.
    // The children go in by copy, which is why each node must be complete before it is pushed into
    // its parent.
    ViewForest Snapshot() override {
        ViewNode button;
        button.Name = "StartButton";
        button.TakesPointer = true;
        button.CenterX = 100;
        button.CenterY = 50;
        ViewNode form;
        form.Name = "MainUI";
        form.Children.push_back(button);
        if (labelShown || (showLabelAtFrame >= 0 && frame >= showLabelAtFrame)) {
            ViewNode label;
            label.Name = "Title";
            label.HasLabel = true;
            label.Text = "你好\n世界";
            form.Children.push_back(label);
        }
        ViewNode root;
        root.Name = "Default";
        root.Children.push_back(form);
        return {root};
    }
    void PressTouch(float x, float y) override { Record("press", x, y); }
    void MoveTouch(float x, float y) override { Record("move", x, y); }
    // There is no hit test: a release anywhere shows the label, which lets \"tap-at 0 0\" bring it
    // up as well as a tap on the button.
    void ReleaseTouch(float x, float y) override {
        Record("release", x, y);
        labelShown = true;
    }
    // The back key has no position, so its entry is just the frame and the word.
    void ReleaseBackKey() override { input.push_back(std::to_string(frame) + ":back"); }
    void RequestScreenshot(const std::string& path) override { requestedShot = path; }
    bool ScreenshotResult(std::string& error) override {
        if (!shotOk) error = "disk full";
        return shotOk;
    }

  private:
    // Whole numbers print without decimals here, giving entries such as \"2:release 100,50\".
    void Record(const char* what, float x, float y) {
        std::ostringstream s;
        s << frame << ":" << what << " " << x << "," << y;
        input.push_back(s.str());
    }
};

// The frames field is the index of the step that ended the run, so 0 means that the very first
// step finished it.
struct Run {
    ScriptRunner::State state;
    int frames;
    std::string error;
};

// Parses the script and steps a runner at 1/30 s until it stops running or maxFrames is reached.
// The frame number is set before the step, so input made within a step carries that step's number.
// A script that does not parse is recorded as a test failure, yet the run goes on with whatever
// commands there are.
Run Play(FakeGame& game, const std::string& script, int maxFrames = 1000, std::ostream* out = nullptr) {
    auto parsed = ScriptParser::Parse(script);
    EXPECT_TRUE(parsed.Ok()) << parsed.Error;
    std::ostringstream sink;
    ScriptRunner runner(parsed.Commands, game, "shots", out ? *out : sink);
    for (game.frame = 0; game.frame < maxFrames; ++game.frame) {
        auto st = runner.Step(1.0f / 30.0f);
        if (st != ScriptRunner::State::Running) return {st, game.frame, runner.Error()};
    }
    // Reached when the limit runs out first; frames then equals maxFrames.
    return {runner.Current(), game.frame, runner.Error()};
}

TEST(ScriptRunner, FramesAndWaitsCountFramesOfGameTime) {
    struct Case {
        const char* script;
        int frames;
    };
    // At 1/30 s a frame, \"wait 1\" takes 30 frames and \"wait 0.1\" takes 3, which after \"frames
    // 2\" makes 5. Commands of zero length finish within the first step.
    const Case cases[] = {
        {"frames 0", 0}, {"frames 5", 5}, {"wait 1", 30}, {"wait 0", 0}, {"frames 2\nwait 0.1", 5}};
    for (const auto& k : cases) {
        FakeGame g;
        auto r = Play(g, k.script);
        EXPECT_EQ(r.state, ScriptRunner::State::Finished) << k.script;
        EXPECT_EQ(r.frames, k.frames) << k.script;
    }
}

TEST(ScriptRunner, TapPressesAtTheCentreForOneFrameAndReleasesTheNext) {
    FakeGame g;
    // Frame 0 goes to \"frames 1\", the press falls on frame 1 and the release on frame 2. The
    // release brings up the label, so the expectation holds and the back key follows on frame 3
    // with no frame lost in between.
    auto r = Play(g, "frames 1\ntap Default/MainUI/StartButton\nexpect-text **/Title 你好\\n世界\nkey back");
    EXPECT_EQ(r.state, ScriptRunner::State::Finished) << r.error;
    EXPECT_EQ(g.input, (std::vector<std::string>{"1:press 100,50", "2:release 100,50", "3:back"}));
}

TEST(ScriptRunner, TapAtAndDragDriveTouchZero) {
    FakeGame g;
    // The tap takes frames 0 and 1. The drag presses on frame 2, then covers 30 units in 0.1 s,
    // three frames of 10 units each, and releases on the frame after the last move, at the point
    // that move reached.
    Play(g, "tap-at 5 6\ndrag 0 0 30 0 0.1");
    EXPECT_EQ(g.input, (std::vector<std::string>{"0:press 5,6", "1:release 5,6", "2:press 0,0", "3:move 10,0",
                                                 "4:move 20,0", "5:move 30,0", "6:release 30,0"}));
}

TEST(ScriptRunner, ExpectationsWaitForTheGameToCatchUp) {
    FakeGame g;
    // All three expectations pass in the step that first sees the label, so the run ends on frame
    // 20 itself.
    g.showLabelAtFrame = 20;
    auto r = Play(g, "expect-visible **/Title\nexpect-text-contains **/Title 世界\nexpect-absent **/Nothing");
    EXPECT_EQ(r.state, ScriptRunner::State::Finished) << r.error;
    EXPECT_EQ(r.frames, 20);
}

TEST(ScriptRunner, FailedExpectationsReportLineWhatAndWhatWasFound) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"frames 1\nexpect-text **/Title 再见",
         "script:2: expected text \"再见\" at **/Title found no shown label matching it"},
        {"tap-at 0 0\nexpect-text **/Title 你好",
         "script:2: expected text \"你好\" at **/Title found \"你好\\n世界\""},
        {"expect-visible **/Title", "script:1: expected a shown object at **/Title found none"},
        {"\n\nexpect-absent **/StartButton",
         "script:3: expected nothing shown at **/StartButton found 1 shown, the first \"StartButton\""},
        {"tap **/Missing",
         "script:1: expected a shown object taking a pointer at **/Missing found nothing shown"},
    };
    for (const auto& k : cases) {
        // A new game for each row, because a release leaves the label shown and would change what
        // later rows find.
        FakeGame g;
        auto r = Play(g, k.script);
        EXPECT_EQ(r.state, ScriptRunner::State::Failed) << k.script;
        EXPECT_EQ(r.error, k.error);
    }
    FakeGame g;
    auto r = Play(g, "expect-visible **/Title");
    EXPECT_EQ(r.frames, 150); // five seconds of 1/30 s frames, then the failure
}

// Frames that race ahead of a slow background task must not use up an expectation's patience
// before the task had real time to finish; once both kinds of patience are spent, it fails.
TEST(ScriptRunner, ARealTimeFloorKeepsExpectationsWaitingPastTheirGameTime) {
    using namespace std::chrono_literals;
    auto parsed = ScriptParser::Parse("expect-visible Default/MainUI/Title\n");
    ASSERT_TRUE(parsed.Ok()) << parsed.Error;
    std::ostringstream sink;

    FakeGame late;
    ScriptRunner waiting(parsed.Commands, late, "shots", sink);
    waiting.SetRealTimePatience(10s);
    // Without the real-time floor this would fail after 150 steps, as in the test above; the 10 s
    // floor has not passed, so the expectation stays open.
    for (late.frame = 0; late.frame < 600; ++late.frame) // 20 s of game time, no real time
        ASSERT_EQ(waiting.Step(1.0f / 30.0f), ScriptRunner::State::Running);
    // Patience delays the failure alone: once the label is there, the next step passes at once.
    late.labelShown = true;
    EXPECT_EQ(waiting.Step(1.0f / 30.0f), ScriptRunner::State::Finished);

    FakeGame never;
    ScriptRunner giving(parsed.Commands, never, "shots", sink);
    giving.SetRealTimePatience(50ms);
    // Game time is used up again, so the 50 ms floor is what still holds the failure back.
    for (never.frame = 0; never.frame < 600; ++never.frame)
        ASSERT_EQ(giving.Step(1.0f / 30.0f), ScriptRunner::State::Running);
    // Sleeping past the floor spends the second kind of patience too, and the next step gives up.
    std::this_thread::sleep_for(60ms);
    EXPECT_EQ(giving.Step(1.0f / 30.0f), ScriptRunner::State::Failed);
    EXPECT_EQ(giving.Error(), "script:1: expected a shown object at Default/MainUI/Title found none");
}

TEST(ScriptRunner, ScreenshotIsAskedForOneFrameAndCheckedOnTheNext) {
    FakeGame g;
    auto ok = Play(g, "screenshot first");
    EXPECT_EQ(ok.state, ScriptRunner::State::Finished);
    // The path is the folder given to the runner, the name from the script and the ending .png.
    EXPECT_EQ(g.requestedShot, "shots/first.png");
    // The request is made on frame 0 and its result read on frame 1, so the command costs one
    // frame.
    EXPECT_EQ(ok.frames, 1);
    FakeGame bad;
    bad.shotOk = false;
    auto r = Play(bad, "screenshot x");
    // The game's own reason goes after \"found\", and the message names the file without its
    // folder.
    EXPECT_EQ(r.error, "script:1: expected screenshot x.png written found disk full");
}

TEST(ScriptRunner, DumpPrintsTheShownTree) {
    FakeGame g;
    g.labelShown = true;
    std::ostringstream out;
    // The tree is indented by two spaces a level. Pointer nodes show the point a tap would use,
    // and a label's line break is escaped so that one node stays on one line.
    Play(g, "dump", 10, &out);
    EXPECT_EQ(out.str(),
              "Default\n  MainUI\n    StartButton (pointer at 100,50)\n    Title \"你好\\n世界\"\n");
}

} // namespace
