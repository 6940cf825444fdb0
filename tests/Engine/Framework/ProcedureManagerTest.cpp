// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Procedure/ProcedureBase.h"

#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine::Framework::Procedure;

// Checks the order in which a procedure manager notifies its procedures when it starts, switches,
// updates and shuts down, and what it refuses. Numbered steps append each notification to this
// shared log, and the tests compare the whole list, so a missing, extra or misplaced call shows.
// Hooks on a step trigger switches from inside a notification, where nesting matters. The log
// outlives a single test, so the fixture empties it first.
std::vector<std::string> g_log;

// A procedure that records its notifications and, when told, switches on entry or on update.
template <int N> class Step : public ProcedureBase {
  public:
    // The hooks are plain function pointers, so only lambdas without captures fit. They receive
    // the base class, and a hook has to cast back to the step it was set on to reach Go().
    void (*onEnter)(ProcedureBase&, ProcedureOwner&) = nullptr;
    void (*onUpdate)(ProcedureBase&, ProcedureOwner&) = nullptr;
    void OnInit(ProcedureOwner&) override { g_log.push_back("init" + std::to_string(N)); }
    void OnEnter(ProcedureOwner& o) override {
        // Logged before the hook runs; otherwise the entries of a nested switch would come before
        // this step's own "enter".
        g_log.push_back("enter" + std::to_string(N));
        if (onEnter) onEnter(*this, o);
    }
    void OnUpdate(ProcedureOwner& o, float, float) override {
        g_log.push_back("update" + std::to_string(N));
        if (onUpdate) onUpdate(*this, o);
    }
    void OnLeave(ProcedureOwner&, bool shutdown) override {
        g_log.push_back((shutdown ? "shutdown" : "leave") + std::to_string(N));
    }
    void OnDestroy(ProcedureOwner&) override { g_log.push_back("destroy" + std::to_string(N)); }
    // Lets a hook, which is defined outside the class, ask for a switch through the step.
    template <class T> void Go(ProcedureOwner& o) { ChangeState<T>(o); }
};
using A = Step<1>;
using B = Step<2>;
using C = Step<3>;

class ProcedureManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { g_log.clear(); }
    ProcedureManager fsm;
};

// Start() returns only after the whole chain has settled in C. All three steps are initialised
// before the first is entered, and each is left before the next is entered.
TEST_F(ProcedureManagerTest, SwitchesInsideEnterNestAndCompleteWithinStart) {
    fsm.Add<A>().onEnter = [](ProcedureBase& p, ProcedureOwner& o) { static_cast<A&>(p).Go<B>(o); };
    fsm.Add<B>().onEnter = [](ProcedureBase& p, ProcedureOwner& o) { static_cast<B&>(p).Go<C>(o); };
    fsm.Add<C>();
    ASSERT_TRUE(fsm.Start<A>());
    EXPECT_EQ(g_log, (std::vector<std::string>{"init1", "init2", "init3", "enter1", "leave1", "enter2",
                                               "leave2", "enter3"}));
    EXPECT_EQ(fsm.CurrentProcedure(), fsm.GetProcedure<C>());
}

TEST_F(ProcedureManagerTest, ChangeFromUpdateEntersAtOnceButRunsTheNewStepNextFrame) {
    fsm.Add<A>().onUpdate = [](ProcedureBase& p, ProcedureOwner& o) { static_cast<A&>(p).Go<B>(o); };
    fsm.Add<B>();
    fsm.Start<A>();
    // Drops the entries written by Start(), so that the list below holds one frame only.
    g_log.clear();
    fsm.Update(0.1f, 0.1f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"update1", "leave1", "enter2"}));
    g_log.clear();
    fsm.Update(0.1f, 0.1f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"update2"}));
    // B was entered during the first update, but its time holds only the second one: 0.1 and not
    // 0.2.
    EXPECT_FLOAT_EQ(fsm.CurrentProcedureTime(), 0.1f);
}

TEST_F(ProcedureManagerTest, RefusesWhatItCannotDo) {
    Engine::Log::Capture capture;
    EXPECT_FALSE(fsm.ChangeProcedure<A>()); // not started
    fsm.Add<A>();
    EXPECT_FALSE(fsm.Add(typeid(A), std::make_unique<A>())); // twice
    EXPECT_FALSE(fsm.Start<B>());                            // unknown entry
    ASSERT_TRUE(fsm.Start<A>());
    EXPECT_FALSE(fsm.Start<A>());           // already running
    EXPECT_FALSE(fsm.ChangeProcedure<B>()); // unknown class
    // The refused calls must leave the running procedure in place.
    EXPECT_EQ(fsm.CurrentProcedure(), fsm.GetProcedure<A>());
    EXPECT_FALSE(fsm.HasProcedure<B>());
    EXPECT_TRUE(capture.HasError("unknown procedure"));
}

// A and B send each other on for ever. Start() still succeeds and an error is logged. Which of the
// two ends up current is left open; there only has to be one.
TEST_F(ProcedureManagerTest, EndlessChainOfSwitchesOnEntryIsCutOff) {
    Engine::Log::Capture capture;
    fsm.Add<A>().onEnter = [](ProcedureBase& p, ProcedureOwner& o) { static_cast<A&>(p).Go<B>(o); };
    fsm.Add<B>().onEnter = [](ProcedureBase& p, ProcedureOwner& o) { static_cast<B&>(p).Go<A>(o); };
    ASSERT_TRUE(fsm.Start<A>());
    EXPECT_TRUE(capture.HasError("do not settle"));
    EXPECT_NE(fsm.CurrentProcedure(), nullptr);
}

TEST_F(ProcedureManagerTest, ShutdownLeavesWithTheFlagAndRefusesChangesFromThere) {
    fsm.Add<A>();
    fsm.Add<B>();
    fsm.Start<A>();
    g_log.clear();
    fsm.Shutdown();
    // Only the current step is left, with the shutdown flag set, but every added step is
    // destroyed, even B, which was never entered.
    EXPECT_EQ(g_log, (std::vector<std::string>{"shutdown1", "destroy1", "destroy2"}));
    EXPECT_FALSE(fsm.Running());
    fsm.Update(0.1f, 0.1f); // nothing left to run
    EXPECT_EQ(fsm.CurrentProcedure(), nullptr);
}

} // namespace
