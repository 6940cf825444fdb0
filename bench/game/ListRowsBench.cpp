// SPDX-License-Identifier: GPL-3.0-or-later
// A cabinet screen of 100,000 colonies against one of 100, in the same run of the real game
// (headless): the frame while the list fills row by row, the frame once it is full, and the
// memory the open list takes (resident memory with the screen open, less that before it opened;
// the colonies themselves are in the model before). Counters: `vs_100` is a frame's ratio to the
// same frame of the 100-row list, `list_mb` the list's memory and `list_mb_over_100` how much more
// it is than the 100-row list's.
//
// Filling a list of 100,000 rows takes 100,000 frames (one row a frame); the full list is set up
// with frames that draw nothing new skipped (rows added far below the view change no pixel), and
// its frames are then timed drawn.
//
// `Lists/ExpectVisible` times what one `expect-visible` of the automation driver does with the full
// list open (a snapshot of everything shown and the selector's match) for a row in view and for
// the list's last row, against the 100-row list's frame (`vs_frame_100`).
//
// With QUILLARA_BENCH_SHOTS=DIR, each full list is also written as a screenshot scrolled to its
// middle (to look at).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Engine/Automation/EngineTarget.h"
#include "Engine/Automation/Selector.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/UI/UIForm/Cabinet/Ant/AntItemManager.h"
#include "Game/UI/UIForm/Cabinet/CabinetUIForm.h"
#include "Game/UI/UILogic/UIExtension.h"
#include "GameRun.h"

namespace {

using Game::Base::GameEntry;
using Game::Extension::UIExtension;

Engine::Platform::FrameLoop* g_loop = nullptr;
std::map<std::string, double> g_small; // frame seconds of the 100-row list, by what was measured
double g_smallListMb = 0;

double TimedFrame() {
    const auto start = std::chrono::steady_clock::now();
    g_loop->RunFrame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void CloseCabinet() {
    UIExtension::CloseUIForm<Game::UI::CabinetUIForm>(*GameEntry::UI);
    for (int i = 0; i < 10; ++i)
        g_loop->RunFrame();
}

void HoldColonies(int count) {
    auto* cabinets = GameEntry::Function->GetFunction<Game::GameFunction::Cabinet::CabinetManager>();
    auto* cabinet = cabinets->Cabinets().Find(0);
    cabinet->Ants.clear();
    for (int i = 0; i < count; ++i) {
        Game::GameFunction::Ant::AntInfo colony;
        colony.TypeId = i % 6;
        colony.QueenNumber = 1 + i % 3;
        colony.WorkerNumber = i % 5000;
        colony.SerialId = 1 + i;
        cabinet->PlaceAnt(colony, i % 8);
    }
}

Game::UI::CabinetUIForm* OpenCabinet() {
    UIExtension::OpenUIForm<Game::UI::CabinetUIForm>(*GameEntry::UI, std::int32_t{0}, "Dialog");
    for (int i = 0; i < 3; ++i)
        g_loop->RunFrame();
    for (auto* form : GameEntry::UI->GetAllLoadedUIForms())
        if (auto* cabinet = dynamic_cast<Game::UI::CabinetUIForm*>(form->Logic())) return cabinet;
    return nullptr;
}

double Mb(long long bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// Times the frames of the benchmark's iterations; the iteration's time is its frame.
void TimeFrames(benchmark::State& state, const std::string& what) {
    double total = 0, worst = 0;
    for (auto _ : state) {
        const double t = TimedFrame();
        state.SetIterationTime(t);
        total += t;
        worst = std::max(worst, t);
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["worst_ms"] = worst * 1e3;
    if (state.range(0) == 100) {
        g_small[what] = mean;
        g_small[what + "/worst"] = worst;
    } else if (g_small.count(what)) {
        state.counters["vs_100"] = mean / g_small[what];
        state.counters["worst_vs_100"] = worst / g_small[what + "/worst"];
    }
}

void ReportMemory(benchmark::State& state, long long before) {
    const double mb = Mb(GameBench::ResidentBytes() - before);
    state.counters["list_mb"] = mb;
    if (state.range(0) == 100)
        g_smallListMb = mb;
    else
        state.counters["list_mb_over_100"] = mb - g_smallListMb;
}

// The frames of a fill from its first row on.
void BM_CabinetFilling(benchmark::State& state) {
    CloseCabinet();
    HoldColonies(static_cast<int>(state.range(0)));
    const long long before = GameBench::ResidentBytes();
    OpenCabinet();
    TimeFrames(state, "filling");
    ReportMemory(state, before);
    CloseCabinet();
}

void BM_CabinetFull(benchmark::State& state) {
    CloseCabinet();
    const auto rows = static_cast<std::size_t>(state.range(0));
    HoldColonies(static_cast<int>(rows));
    const long long before = GameBench::ResidentBytes();
    auto* form = OpenCabinet();
    if (!form || !form->ItemManager) {
        state.SkipWithError("no cabinet screen");
        return;
    }
    g_loop->SetSkipUnchangedFrames(true);
    while (form->ItemManager->RowCount() < rows)
        g_loop->RunFrame();
    g_loop->SetSkipUnchangedFrames(false);
    for (int i = 0; i < 10; ++i)
        g_loop->RunFrame();
    TimeFrames(state, "full");
    ReportMemory(state, before);
    if (const char* dir = std::getenv("QUILLARA_BENCH_SHOTS")) {
        if (auto* scroll = form->ItemManager->scrollRect) scroll->SetVerticalNormalizedPosition(0.5f);
        g_loop->RequestScreenshot(std::string(dir) + "/cabinet_" + std::to_string(rows) + ".png");
        for (int i = 0; i < 3; ++i)
            g_loop->RunFrame();
    }
    CloseCabinet();
}

// One look-up as the driver makes it: the shown forest, then the path matched in it.
void BM_ExpectVisible(benchmark::State& state) {
    CloseCabinet();
    const auto rows = static_cast<std::size_t>(state.range(0));
    HoldColonies(static_cast<int>(rows));
    auto* form = OpenCabinet();
    g_loop->SetSkipUnchangedFrames(true);
    while (form && form->ItemManager->RowCount() < rows)
        g_loop->RunFrame();
    g_loop->SetSkipUnchangedFrames(false);
    Engine::Automation::EngineTarget target(*Engine::Scene::World::Current(), GameEntry::UI, {});
    const std::string path =
        "Dialog/CabinetUI/**/AntItem[" + std::to_string(state.range(1) ? rows - 1 : 2) + "]/DesText";
    const auto selector = Engine::Automation::Selector::Parse(path);
    std::size_t found = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<Engine::Automation::Selector::UnmadeRow> unmade;
        const auto forest = target.Snapshot();
        const auto matches = selector->Match(forest, &unmade);
        found = matches.size() + unmade.size();
        benchmark::DoNotOptimize(found);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (found != 1) state.SkipWithError("the row was not found");
    if (g_small.count("full") && state.iterations() > 0)
        state.counters["vs_frame_100"] = seconds / static_cast<double>(state.iterations()) / g_small["full"];
    CloseCabinet();
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const int rc = GameBench::RunGame(QUILLARA_COLONIES_SCRIPT, [](Engine::Platform::FrameLoop& loop) {
        g_loop = &loop;
        for (int i = 0; i < 30 * 8; ++i)
            loop.RunFrame();
        // The first opening makes the form, its first rows and its pictures' copies: not measured.
        HoldColonies(100);
        OpenCabinet();
        for (int i = 0; i < 150; ++i)
            loop.RunFrame();
        CloseCabinet();
        for (const char* name : {"Lists/CabinetFilling", "Lists/CabinetFull"}) {
            auto* b = benchmark::RegisterBenchmark(
                name, std::string(name) == "Lists/CabinetFull" ? BM_CabinetFull : BM_CabinetFilling);
            b->ArgName("rows")->Arg(100)->Arg(100000)->UseManualTime()->Iterations(90)->Unit(
                benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark("Lists/ExpectVisible", BM_ExpectVisible)
            ->ArgNames({"rows", "last"})
            ->Args({100000, 0})
            ->Args({100000, 1})
            ->Unit(benchmark::kMicrosecond);
        benchmark::RunSpecifiedBenchmarks();
    });
    benchmark::Shutdown();
    return rc;
}
