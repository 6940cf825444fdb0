// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Event/EventService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"

namespace {

using Engine::Event::EventService;
using Engine::Event::Pooled;
using Engine::Event::Sender;

// Exercises an event service that stores events on Fire and hands them to subscribers on Update.
// Event objects come from a pool for their type and go back to it after delivery, whether or not a
// handler took them. Recorders write into one shared log, so the tests can compare the order of
// calls across handlers. Several tests change the subscriptions or fire again from inside a
// handler, while a delivery is going on.
class NumberEvent final : public Pooled<NumberEvent> {
  public:
    int Value = 0;
    // Acquire may hand out an object that was used before, so the payload is set here each time
    // and not left to the constructor.
    static NumberEvent* Creat(int v) {
        NumberEvent* e = Acquire();
        e->Value = v;
        return e;
    }
    // Each field an event carries has to be reset here, or an old payload could show up in a
    // reused object.
    void Clear() override { Value = 0; }
};

class OtherEvent final : public Pooled<OtherEvent> {
  public:
    static OtherEvent* Creat() { return Acquire(); }
    void Clear() override {}
};

// The field order matters: recorders are made with brace lists that fill log, name and service by
// position. The switches after them choose what the handler does besides logging.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    EventService* service = nullptr;
    Recorder* toRemove = nullptr;
    bool fireFollowUp = false;

    // Logs first, then removes the other recorder, then fires again, so the log shows the call
    // even when the handler changes the service.
    void OnNumber(Sender, NumberEvent& e) {
        log->push_back(name + ":" + std::to_string(e.Value));
        if (toRemove) service->Unsubscribe(toRemove, &Recorder::OnNumber);
        if (fireFollowUp) {
            // The switch goes off before the new event is fired. That event reaches this same
            // handler within the same Update, and with the switch still on each delivery would
            // queue another one without end.
            fireFollowUp = false;
            service->Fire(this, NumberEvent::Creat(100 + e.Value));
        }
    }
    void OnOther(Sender, OtherEvent&) { log->push_back(name + ":other"); }
};

// Both recorders keep the addresses of log and service, which are declared first so that they
// outlive the recorders.
struct EventServiceTest : testing::Test {
    EventService service;
    std::vector<std::string> log;
    Recorder a{&log, "a", &service};
    Recorder b{&log, "b", &service};
};

TEST_F(EventServiceTest, FiringOnlyQueuesAndDeliveryKeepsFiringAndSubscriptionOrder) {
    service.Subscribe(&a, &Recorder::OnNumber);
    service.Subscribe(&b, &Recorder::OnNumber);
    service.Fire(nullptr, NumberEvent::Creat(1));
    service.Fire(nullptr, NumberEvent::Creat(2));
    // Fire has returned twice and no handler has run yet; delivery is left to Update.
    EXPECT_TRUE(log.empty());
    service.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:2", "b:2"}));
}

TEST_F(EventServiceTest, EventFiredByHandlerIsDeliveredInSamePassAfterWaitingOnes) {
    a.fireFollowUp = true;
    service.Subscribe(&a, &Recorder::OnNumber);
    service.Fire(nullptr, NumberEvent::Creat(1));
    service.Fire(nullptr, NumberEvent::Creat(2));
    service.Update();
    // The follow-up, 100 + 1, is fired while event 1 is being delivered, yet comes after event 2,
    // which was already waiting. The empty queue below shows that one Update was enough.
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:2", "a:101"}));
    EXPECT_EQ(service.QueuedCount(), 0u);
}

TEST_F(EventServiceTest, HandlerRemovedDuringDeliveryIsNotCalled) {
    a.toRemove = &b;
    service.Subscribe(&a, &Recorder::OnNumber);
    service.Subscribe(&b, &Recorder::OnNumber);
    // a is called first because it subscribed first, and takes b off the list before b's turn.
    // With the order swapped, b would have been logged.
    service.Fire(nullptr, NumberEvent::Creat(1));
    service.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
    EXPECT_EQ(service.HandlerCount(NumberEvent::EventId), 1u);
}

// A handler that subscribes others moves the list it is called from; the pass goes on with the
// moved list and the new handlers hear the event in the same pass.
struct Recruiter {
    EventService* service;
    // The service keeps the addresses of these recorders, so the vector must not grow once they
    // have subscribed.
    std::vector<Recorder>* recruits;
    void OnNumber(Sender, NumberEvent&) {
        for (auto& r : *recruits)
            service->Subscribe(&r, &Recorder::OnNumber);
    }
};

TEST_F(EventServiceTest, HandlerSubscribingOthersDuringDeliveryMovesNothingUnderTheCall) {
    std::vector<Recorder> recruits;
    // All 64 are in place before the first event, as adding more later could move them in memory.
    for (int i = 0; i < 64; ++i)
        recruits.push_back({&log, "r" + std::to_string(i), &service});
    Recruiter recruiter{&service, &recruits};
    service.Subscribe(&recruiter, &Recruiter::OnNumber);
    service.Fire(nullptr, NumberEvent::Creat(1));
    service.Update();
    ASSERT_EQ(log.size(), 64u);
    EXPECT_EQ(log.front(), "r0:1");
    // The last recruit heard the same event that recruited it, so the pass reads the list's
    // current length and not the one it started with.
    EXPECT_EQ(log.back(), "r63:1");
}

TEST_F(EventServiceTest, ErrorsForNullEventDoubleSubscriptionAndUnknownUnsubscription) {
    Engine::Log::Capture capture;
    // The four errors below are expected, so they are kept off the console; echoing is turned back
    // on afterwards for the tests that follow.
    Engine::Log::SetEchoToStderr(false);
    EXPECT_FALSE(service.Fire(nullptr, nullptr));
    EXPECT_TRUE(service.Subscribe(&a, &Recorder::OnNumber));
    EXPECT_FALSE(service.Subscribe(&a, &Recorder::OnNumber));
    EXPECT_FALSE(service.Unsubscribe(&b, &Recorder::OnNumber));
    EXPECT_FALSE(service.Unsubscribe(&a, &Recorder::OnOther));
    Engine::Log::SetEchoToStderr(true);
    // One line for each refused call: the null event, the second subscription of a, the removal of
    // b, which had not subscribed, and the removal of a from an event type it does not listen to.
    EXPECT_EQ(capture.Lines().size(), 4u);
}

TEST_F(EventServiceTest, EventWithoutHandlerIsDroppedAndObjectsArePooled) {
    NumberEvent* first = NumberEvent::Creat(5);
    service.Fire(nullptr, first);
    // No one is subscribed, so Update has nobody to call, but it must still give the object back
    // to the pool for the next Creat.
    service.Update();
    NumberEvent* second = NumberEvent::Creat(6);
    EXPECT_EQ(first, second); // reused from the pool, with the new payload
    EXPECT_EQ(second->Value, 6);
    // The second event has not been fired yet and is still in use, so the pool has to supply a
    // different object.
    NumberEvent* third = NumberEvent::Creat(7);
    EXPECT_NE(second, third); // two queued events are two objects
    service.Fire(nullptr, second);
    service.Fire(nullptr, third);
    service.Update();
    EXPECT_NE(NumberEvent::EventId, OtherEvent::EventId);
}

} // namespace
