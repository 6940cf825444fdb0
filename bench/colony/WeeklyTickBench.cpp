// SPDX-License-Identifier: GPL-3.0-or-later
// The weekly tick of a large house: 30,000 colonies spread over the three cabinets, each running
// the growth model and writing its change line, as the aging routine does one cabinet per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Event/EventService.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"
#include "Game/GameFunction/Cabinet/Cabinet.h"
#include "Game/GameFunction/GameFunctionManager.h"

namespace {

using namespace Game::GameFunction;

// Fills three cabinets with made-up colonies once, then times passing seven days in all of them.
// The cabinets work through the global GameEntry pointers, which are set to services local to the
// benchmark before any colony is placed and cleared before those services are destroyed. Colonies
// are not reset between iterations, so each tick carries on from the state the last one left.
constexpr int ColonyCount = 30000;

void BM_WeeklyTick(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    Engine::Event::EventService events;
    GameFunctionManager functions;
    Game::Base::GameEntry::Event = &events;
    Game::Base::GameEntry::Function = &functions;
    functions.Register(std::make_unique<BreedingBox::BreedingBoxManager>());
    functions.Register(std::make_unique<Ant::AntManager>());

    Cabinet::Cabinet cabinets[3];
    for (int i = 0; i < 3; ++i)
        cabinets[i].info.Index = i;
    for (int n = 0; n < ColonyCount; ++n) {
        // Derived from n alone, so every run starts alike. For n = 200: type 2, 3 queens, no
        // workers, eggs or larvae, 20 cocoons, id 201, placed in cabinet 2 with 0 as the second
        // argument.
        const Ant::AntInfo info{.TypeId = n % 6,
                                .QueenNumber = 1 + n % 3,
                                .WorkerNumber = n % 200,
                                .EggNumber = n % 50,
                                .LarvaNumber = n % 40,
                                .CocoonNumber = n % 30,
                                .SerialId = n + 1,
                                .Time = n % 365};
        cabinets[n % 3].PlaceAnt(info, n % 8);
    }

    std::size_t textBytes = 0;
    for (auto _ : state) {
        for (auto& cabinet : cabinets) {
            cabinet.TimePassed(7);
            // Reading the message's size, with DoNotOptimize below, keeps the text in use.
            textBytes += cabinet.TimePassedMessage.size();
        }
    }
    benchmark::DoNotOptimize(textBytes);
    state.SetItemsProcessed(state.iterations() * ColonyCount);
    // The inverted rate is in seconds per colony: 10 iterations in 0.03 s are 300,000 colonies, so
    // 0.0000001 s, or 100 ns.
    state.counters["ns_per_colony"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * ColonyCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Game::Base::GameEntry::Event = nullptr;
    Game::Base::GameEntry::Function = nullptr;
}
BENCHMARK(BM_WeeklyTick)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
