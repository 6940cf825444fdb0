// SPDX-License-Identifier: GPL-3.0-or-later
// Event delivery against a plain std::function call, in the same run: the cost per handler call
// of a fired, queued and delivered event (firing, queueing and pooling included, shared by the
// handlers of that event).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Event/EventService.h"
#include "Game/Event/Time/TimePassedEventArgs.h"

namespace {

using Game::Event::TimePassedEventArgs;

// Compares event delivery with direct std::function calls for 1 to 100 handlers, both ending in
// the same addition to a Receiver's total. Receivers are allocated one by one, so the pointers
// given to the event service and to the lambdas stay valid while the vector grows. Items are
// counted as iterations times handlers, which makes the two rates comparable per call.
struct Receiver {
    long long total = 0;
    void OnTimePassed(Engine::Event::Sender, TimePassedEventArgs& e) { total += e.Days; }
};

void BM_EventDelivery(benchmark::State& state) {
    const auto handlers = static_cast<int>(state.range(0));
    Engine::Event::EventService events;
    std::vector<std::unique_ptr<Receiver>> receivers;
    for (int i = 0; i < handlers; ++i) {
        receivers.push_back(std::make_unique<Receiver>());
        events.Subscribe(receivers.back().get(), &Receiver::OnTimePassed);
    }
    for (auto _ : state) {
        // One event is fired and delivered in each pass, so the queue does not build up between
        // passes.
        events.Fire(nullptr, TimePassedEventArgs::Creat(7));
        events.Update();
    }
    benchmark::DoNotOptimize(receivers.front()->total);
    state.SetItemsProcessed(state.iterations() * handlers);
}
BENCHMARK(BM_EventDelivery)->Arg(1)->Arg(5)->Arg(20)->Arg(100);

void BM_DirectFunctionCall(benchmark::State& state) {
    const auto handlers = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Receiver>> receivers;
    std::vector<std::function<void(int)>> calls;
    for (int i = 0; i < handlers; ++i) {
        receivers.push_back(std::make_unique<Receiver>());
        Receiver* r = receivers.back().get();
        calls.emplace_back([r](int days) { r->total += days; });
    }
    int days = 7;
    for (auto _ : state) {
        // Makes the compiler treat days as possibly changed, so the 7 cannot be folded into the
        // calls.
        benchmark::DoNotOptimize(days);
        for (auto& f : calls)
            f(days);
        // Forces the totals to be written to memory in each pass instead of being summed up after
        // the loop.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(receivers.front()->total);
    state.SetItemsProcessed(state.iterations() * handlers);
}
BENCHMARK(BM_DirectFunctionCall)->Arg(1)->Arg(5)->Arg(20)->Arg(100);

} // namespace
