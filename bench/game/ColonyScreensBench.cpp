// SPDX-License-Identifier: GPL-3.0-or-later
// The colony screens over the house, against a frame of the house alone in the same run: a
// cabinet screen with 200 colonies and a warehouse with 1,000 colonies and 50 box types, each
// while its list fills row by row (the worst and the mean frame) and once it is full.
//
// Ratios are counters: `open_vs_house` for the frame that opens the screen (its rows not yet
// added), `worst_vs_house` and `mean_vs_house` for the frames of the fill after it, `vs_house`
// once full, each against the median house frame measured at the start of the run, and
// `worst_cpu_vs_house` for the fill frame (the opening included) that kept the thread running
// longest: unlike its length, that does not count the time the thread waited for the CPU. The
// house frame's own `worst_vs_house` over as many frames as the warehouse fills in is the noise
// of the machine, measured in the same run. A fill's iteration time is its worst frame; the first
// iteration also makes the form and its rows.
//
// With QUILLARA_BENCH_FRAMES=FILE set, every frame of every fill is appended to FILE as
// "<fill> <iteration> <frame> <ratio to the house>", the opening as frame -1: fill_frames.sh runs
// the benchmark several times and takes each frame's median over the runs, so that a frame a fill
// makes slow in every run is told from one the machine made slow in one.
//
// With QUILLARA_BENCH_TRACE set, every traced frame also says how much of its time the thread
// spent running (CPU time), how often it was switched out, and how many pages it faulted in: a
// frame that was descheduled by another process on a busy machine shows far less CPU time than
// its length and a switch, one that touched fresh memory shows faults.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <time.h>

#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Toggle.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/UI/UIForm/Cabinet/Ant/AntItem.h"
#include "Game/UI/UIForm/Cabinet/CabinetUIForm.h"
#include "Game/UI/UIForm/Inventory/AntInventoryItem.h"
#include "Game/UI/UIForm/Inventory/BreedingBoxInventoryItem.h"
#include "Game/UI/UIForm/Inventory/InventoryUIForm.h"
#include "Game/UI/UILogic/UIExtension.h"
#include "Game/UI/UILogic/UIItemManager.h"
#include "GameRun.h"

namespace {

using Game::Base::GameEntry;
using Game::Extension::UIExtension;

constexpr int CabinetColonies = 200;
constexpr int WarehouseColonies = 1000;
constexpr int BoxTypes = 50;

Engine::Platform::FrameLoop* g_loop = nullptr;
double g_houseFrame = 0; // median seconds

// The thread's running time and its context switches and page faults so far.
struct ThreadUsage {
    double cpu = 0;
    long switches = 0, faults = 0;

    static ThreadUsage Now() {
        ThreadUsage u;
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        u.cpu = static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
        rusage ru{};
        getrusage(RUSAGE_THREAD, &ru);
        u.switches = ru.ru_nvcsw + ru.ru_nivcsw;
        u.faults = ru.ru_minflt + ru.ru_majflt;
        return u;
    }
};

ThreadUsage g_frameUsage; // over the last timed frame

double TimedFrame() {
    const ThreadUsage before = ThreadUsage::Now();
    const auto start = std::chrono::steady_clock::now();
    g_loop->RunFrame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const ThreadUsage after = ThreadUsage::Now();
    g_frameUsage = {after.cpu - before.cpu, after.switches - before.switches, after.faults - before.faults};
    return seconds;
}

void TraceFrame(const char* what, double seconds) {
    std::fprintf(stderr, "%s: %.2f x house (cpu %.2f x house, %ld switches, %ld page faults)\n", what,
                 seconds / g_houseFrame, g_frameUsage.cpu / g_houseFrame, g_frameUsage.switches,
                 g_frameUsage.faults);
}

double MedianFrame(int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i)
        times.push_back(TimedFrame());
    std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
    return times[frames / 2];
}

void FillModel() {
    auto* cabinets = GameEntry::Function->GetFunction<Game::GameFunction::Cabinet::CabinetManager>();
    auto* warehouse = GameEntry::Function->GetFunction<Game::GameFunction::Inventory::InventoryManager>();
    for (int i = 0; i < CabinetColonies; ++i) {
        Game::GameFunction::Ant::AntInfo colony;
        colony.TypeId = i % 6;
        colony.QueenNumber = 1 + i % 3;
        colony.WorkerNumber = 10 * i;
        colony.SerialId = 1000 + i;
        cabinets->Cabinets().Find(0)->PlaceAnt(colony, i % 8);
    }
    for (int i = 0; i < WarehouseColonies; ++i) {
        Game::GameFunction::Ant::AntInfo colony;
        colony.TypeId = i % 6;
        colony.QueenNumber = 1;
        colony.WorkerNumber = i;
        colony.SerialId = 5000 + i;
        warehouse->AddAnt(colony);
    }
    Engine::Core::Dictionary<std::int32_t, std::int32_t> boxes;
    for (int type = 0; type < BoxTypes; ++type)
        boxes[type] = 10 + type;
    warehouse->SetBreedingBoxMap(boxes);
}

// The rows the open lists of that kind show (a long list makes objects only for those in view).
template <class Row> std::size_t ShownRows() {
    std::size_t shown = 0;
    for (auto* form : GameEntry::UI->GetAllLoadedUIForms()) {
        std::vector<Game::UI::UIItemManager<Row>*> lists;
        form->Object()->GetComponentsInChildren(lists, false);
        for (auto* list : lists)
            shown += list->RowCount();
    }
    return shown;
}

void CloseAll() {
    UIExtension::CloseUIForm<Game::UI::CabinetUIForm>(*GameEntry::UI);
    UIExtension::CloseUIForm<Game::UI::InventoryUIForm>(*GameEntry::UI);
    for (int i = 0; i < 5; ++i)
        g_loop->RunFrame();
}

// Appends one fill's frames for fill_frames.sh; a no-op unless QUILLARA_BENCH_FRAMES is set.
class FrameLog {
  public:
    // A null fill logs nothing: the fills that only set up a full screen.
    FrameLog(const char* fill, int iteration) : m_fill(fill), m_iteration(iteration) {
        const char* path = std::getenv("QUILLARA_BENCH_FRAMES");
        if (fill && path) m_file = std::fopen(path, "a");
    }
    ~FrameLog() {
        if (m_file) std::fclose(m_file);
    }
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    void Add(int frame, double seconds) {
        if (m_file)
            std::fprintf(m_file, "%s %d %d %.4f\n", m_fill, m_iteration, frame, seconds / g_houseFrame);
    }

  private:
    const char* m_fill;
    int m_iteration;
    std::FILE* m_file = nullptr;
};

struct Fill {
    double open = 0, worst = 0, total = 0;
    double worstCpu = 0; // the most CPU time one frame of the fill (the opening included) took
    int frames = 0;

    // Another fill of the same screen: the worst frames of both, the frames of both together.
    void Add(const Fill& other) {
        open = std::max(open, other.open);
        worst = std::max(worst, other.worst);
        worstCpu = std::max(worstCpu, other.worstCpu);
        total += other.total;
        frames += other.frames;
    }
};

// Runs frames until `rows` rows of kind Row are shown; every frame of the fill is timed, the
// first (the opening) apart. With QUILLARA_BENCH_TRACE set, the opening frame and every fill
// frame over the goal (1.5x the house) are printed, to find the frames of a fill to look into.
template <class Row> Fill RunFill(std::size_t rows, FrameLog&& log) {
    const bool trace = std::getenv("QUILLARA_BENCH_TRACE") != nullptr;
    Fill fill;
    fill.open = TimedFrame();
    log.Add(-1, fill.open);
    fill.worstCpu = g_frameUsage.cpu;
    if (trace) TraceFrame("open", fill.open);
    while (ShownRows<Row>() < rows && fill.frames < 100000) {
        const double t = TimedFrame();
        log.Add(fill.frames, t);
        if (trace && t > 1.5 * g_houseFrame) {
            const std::string what = "frame " + std::to_string(fill.frames);
            TraceFrame(what.c_str(), t);
        }
        fill.worst = std::max(fill.worst, t);
        fill.worstCpu = std::max(fill.worstCpu, g_frameUsage.cpu);
        fill.total += t;
        ++fill.frames;
    }
    return fill;
}

void Report(benchmark::State& state, const Fill& fill, int iterations) {
    state.counters["fill_frames"] = fill.frames / iterations;
    state.counters["open_vs_house"] = fill.open / g_houseFrame;
    state.counters["worst_vs_house"] = fill.worst / g_houseFrame;
    state.counters["mean_vs_house"] = fill.total / fill.frames / g_houseFrame;
    state.counters["worst_cpu_vs_house"] = fill.worstCpu / g_houseFrame;
}

// The house alone, as long as the warehouse's fill: its worst frame against its own median is the
// machine's noise, what a fill's worst frame cannot be told from.
void BM_HouseFrame(benchmark::State& state) {
    CloseAll();
    const bool trace = std::getenv("QUILLARA_BENCH_TRACE") != nullptr;
    double worst = 0, worstCpu = 0;
    int frame = 0;
    for (auto _ : state) {
        const double t = TimedFrame();
        if (trace && t > 1.5 * g_houseFrame) TraceFrame(("house frame " + std::to_string(frame)).c_str(), t);
        worst = std::max(worst, t);
        worstCpu = std::max(worstCpu, g_frameUsage.cpu);
        ++frame;
    }
    state.counters["worst_vs_house"] = worst / g_houseFrame;
    state.counters["worst_cpu_vs_house"] = worstCpu / g_houseFrame;
}

void OpenCabinet() {
    UIExtension::CloseUIForm<Game::UI::CabinetUIForm>(*GameEntry::UI);
    UIExtension::OpenUIForm<Game::UI::CabinetUIForm>(*GameEntry::UI, std::int32_t{0}, "Dialog");
}

void OpenWarehouse(bool boxes) {
    CloseAll();
    UIExtension::OpenUIForm<Game::UI::InventoryUIForm>(*GameEntry::UI, {}, "Dialog");
    g_loop->RunFrame();
    if (!boxes) return;
    for (auto* form : GameEntry::UI->GetAllLoadedUIForms())
        if (auto* inventory = dynamic_cast<Game::UI::InventoryUIForm*>(form->Logic()))
            inventory->BreedingBoxTab->SetIsOn(true);
}

// Each iteration opens the screen anew and fills it; the iteration's time is its worst frame.
void BM_CabinetFill(benchmark::State& state) {
    Fill all;
    int iteration = 0;
    for (auto _ : state) {
        OpenCabinet();
        const Fill fill = RunFill<Game::UI::AntItem>(CabinetColonies, FrameLog("cabinet", iteration++));
        state.SetIterationTime(std::max(fill.open, fill.worst));
        all.Add(fill);
    }
    Report(state, all, static_cast<int>(state.iterations()));
    CloseAll();
}

void BM_WarehouseFill(benchmark::State& state) {
    const bool boxes = state.range(0) != 0;
    Fill all;
    int iteration = 0;
    for (auto _ : state) {
        OpenWarehouse(boxes);
        FrameLog log(boxes ? "warehouse-boxes" : "warehouse-colonies", iteration++);
        const Fill fill = boxes ? RunFill<Game::UI::BreedingBoxInventoryItem>(BoxTypes, std::move(log))
                                : RunFill<Game::UI::AntInventoryItem>(WarehouseColonies, std::move(log));
        state.SetIterationTime(std::max(fill.open, fill.worst));
        all.Add(fill);
    }
    Report(state, all, static_cast<int>(state.iterations()));
    CloseAll();
}

void FullFrames(benchmark::State& state) {
    double total = 0;
    for (auto _ : state)
        total += TimedFrame();
    state.counters["vs_house"] = total / static_cast<double>(state.iterations()) / g_houseFrame;
}

void BM_CabinetFull(benchmark::State& state) {
    CloseAll();
    OpenCabinet();
    RunFill<Game::UI::AntItem>(CabinetColonies, FrameLog(nullptr, 0));
    FullFrames(state);
    CloseAll();
}

void BM_WarehouseFull(benchmark::State& state) {
    const bool boxes = state.range(0) != 0;
    OpenWarehouse(boxes);
    if (boxes)
        RunFill<Game::UI::BreedingBoxInventoryItem>(BoxTypes, FrameLog(nullptr, 0));
    else
        RunFill<Game::UI::AntInventoryItem>(WarehouseColonies, FrameLog(nullptr, 0));
    FullFrames(state);
    CloseAll();
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const int rc = GameBench::RunGame(QUILLARA_COLONIES_SCRIPT, [](Engine::Platform::FrameLoop& loop) {
        g_loop = &loop;
        for (int i = 0; i < 30 * 8; ++i)
            loop.RunFrame();
        FillModel();
        g_houseFrame = MedianFrame(300);
        benchmark::RegisterBenchmark("Colonies/HouseFrame", BM_HouseFrame)
            ->Iterations(2 * WarehouseColonies)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Colonies/CabinetFill200", BM_CabinetFill)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Colonies/CabinetFull200", BM_CabinetFull)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Colonies/WarehouseFill", BM_WarehouseFill)
            ->ArgName("boxTab")
            ->Arg(0)
            ->Arg(1)
            ->UseManualTime()
            ->Iterations(2)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Colonies/WarehouseFull", BM_WarehouseFull)
            ->ArgName("boxTab")
            ->Arg(0)
            ->Arg(1)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RunSpecifiedBenchmarks();
    });
    benchmark::Shutdown();
    return rc;
}
