// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Scene/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine::Scene;

// Coroutines that log their progress are driven by hand-made frames to show when a routine
// advances, nests, waits and is stopped. Start runs a routine up to its first wait and files it
// under an owner's address, here that of a plain int. Each later frame calls BeginFrame,
// ResumeUpdate and ResumeEndOfFrame in that order, and the log or the routine count then tells
// what ran.
Routine Steps(std::vector<std::string>& log, int n) {
    for (int i = 0; i < n; ++i) {
        log.push_back("step" + std::to_string(i));
        co_await NextFrame{};
    }
    log.push_back("done");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer-begin");
    co_await Steps(log, 2);
    log.push_back("outer-after");
    co_await WaitSeconds{0.1f};
    log.push_back("outer-end");
}

void Frame(RoutineScheduler& s, float dt = 1.0f / 30.0f) {
    s.BeginFrame(dt);
    s.ResumeUpdate();
    s.ResumeEndOfFrame();
}

TEST(RoutineScheduler, RunsAtOnceToFirstWaitThenOneStepPerFrame) {
    RoutineScheduler s;
    std::vector<std::string> log;
    int owner = 0;
    s.Start(&owner, Steps(log, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
    Frame(s);
    EXPECT_EQ(log.back(), "step1");
    Frame(s);
    EXPECT_EQ(log.back(), "done");
    EXPECT_EQ(s.Count(), 0u);
}

TEST(RoutineScheduler, StartedBeforeTheFrameStepWaitsForTheNextFrame) {
    RoutineScheduler s;
    std::vector<std::string> log;
    int owner = 0;
    s.BeginFrame(0.03f); // frame 1 begins; events are delivered before routines resume
    s.Start(&owner, Steps(log, 2));
    // step0 already ran inside Start; resuming the routine now would put two steps into one frame.
    s.ResumeUpdate();
    EXPECT_EQ(log.size(), 1u);
    Frame(s);
    EXPECT_EQ(log.size(), 2u);
}

TEST(RoutineScheduler, NestedRoutineRunsToItsEndAndGameTimeWaits) {
    RoutineScheduler s;
    std::vector<std::string> log;
    int owner = 0;
    s.Start(&owner, Outer(log));
    // Three frames are enough for both waits of the inner routine, but not for the 0.1 seconds
    // that follow.
    for (int i = 0; i < 3; ++i)
        Frame(s, 0.03f);
    EXPECT_EQ(log.back(), "outer-after");
    // At 0.03 a frame the wait needs four frames: three add up to 0.09, four to 0.12.
    for (int i = 0; i < 4; ++i)
        Frame(s, 0.03f);
    EXPECT_EQ(log.back(), "outer-end");
}

TEST(RoutineScheduler, StoppingTheOwnerDestroysItsRoutines) {
    RoutineScheduler s;
    std::vector<std::string> log;
    int owner = 0, other = 0;
    s.Start(&owner, Steps(log, 10));
    s.Start(&other, Steps(log, 10));
    s.StopAll(&owner);
    EXPECT_EQ(s.CountOf(&owner), 0u);
    EXPECT_EQ(s.CountOf(&other), 1u);
    Frame(s);
    // One step0 from each Start, then step1 from the surviving routine alone.
    EXPECT_EQ(log.size(), 3u);
}

// Stops its owner from inside its own body. A coroutine may only be destroyed while suspended, so
// this one has to live on until its next co_await, and the increment after that must not be
// reached.
Routine StopsItself(RoutineScheduler& s, const void* owner, int& after) {
    co_await NextFrame{};
    s.StopAll(owner);
    co_await NextFrame{};
    ++after;
}

TEST(RoutineScheduler, RoutineMayStopItsOwnOwnerWhileRunning) {
    RoutineScheduler s;
    int owner = 0, after = 0;
    s.Start(&owner, StopsItself(s, &owner, after));
    Frame(s);
    // A second frame gives a routine wrongly kept alive the chance to reach the increment.
    Frame(s);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(s.Count(), 0u);
}

} // namespace
