// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the game with the head bar, the bottom bar and the market's notice open, against
// an honest replay: exactly the SDL calls the frame made (each copy and fill with its own blend
// mode, tint, flip and clip), with nothing of the game around them, in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "DrawRecorder.h"
#include "Engine/Platform/FrameLoop.h"
#include "GameRun.h"

namespace {

Engine::Platform::FrameLoop* g_loop = nullptr;
std::vector<GameBench::DrawCall> g_calls;

void BM_GameFrameWithBarsAndNotice(benchmark::State& state) {
    for (auto _ : state)
        g_loop->RunFrame();
    state.counters["draws"] = static_cast<double>(g_calls.size());
}

void BM_BareSdlSameDraws(benchmark::State& state) {
    SDL_Renderer* renderer = g_loop->GetWindow().SdlRenderer();
    for (auto _ : state)
        GameBench::DrawRecorder::Replay(renderer, g_calls);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const int rc = GameBench::RunGame(QUILLARA_FRAME_SCRIPT, [](Engine::Platform::FrameLoop& loop) {
        g_loop = &loop;
        // The script takes the game to the notice within a few seconds of game time.
        for (int i = 0; i < 30 * 8; ++i)
            loop.RunFrame();
        GameBench::DrawRecorder::Start();
        loop.RunFrame();
        g_calls = GameBench::DrawRecorder::Stop();
        benchmark::RegisterBenchmark("GameFrame/BarsAndNotice", BM_GameFrameWithBarsAndNotice)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BareSdl/SameDraws", BM_BareSdlSameDraws)->Unit(benchmark::kMicrosecond);
        benchmark::RunSpecifiedBenchmarks();
    });
    benchmark::Shutdown();
    return rc;
}
