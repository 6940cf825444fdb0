// SPDX-License-Identifier: GPL-3.0-or-later
// The house as the player sees it on entering the game (room, furniture, both bars), against the
// floor: bare SDL drawing the same pictures at the same places, each already at the size it is
// drawn at (scaled once beforehand, opaque ones without blending), and against clearing and
// presenting alone; all in the same run.
//
// Then the weekly colony notice ("蚂蚁变化", one line per colony) over the house, at 10, 1,000 and
// 30,000 colonies: the worst frame from the notice's arrival until it is shown (also with 10 and
// 30,000 opened by turns, and their ratio), frames while it is scrolled to new places, and the
// memory it takes above the house alone, at its peak and after it is closed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "DrawRecorder.h"
#include "Engine/Event/EventService.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Framework/UI/UIForm.h"
#include "Engine/Framework/UI/UIGroup.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/NoticePopupEventArgs.h"
#include "GameRun.h"

namespace {

using Game::Base::GameEntry;

using GameBench::DrawCall;

Engine::Platform::FrameLoop* g_loop = nullptr;
std::vector<DrawCall> g_house;
long long g_houseResident = 0;

void BM_HouseFrame(benchmark::State& state) {
    for (auto _ : state)
        g_loop->RunFrame();
    int scaled = 0, blended = 0;
    for (const DrawCall& c : g_house) {
        if (!c.texture) continue;
        int w = 0, h = 0;
        SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
        const SDL_Rect src = c.source.value_or(SDL_Rect{0, 0, w, h});
        scaled += int(c.destination.w) != src.w || int(c.destination.h) != src.h;
        blended += c.blend != SDL_BLENDMODE_NONE;
    }
    state.counters["copies"] = static_cast<double>(g_house.size());
    state.counters["scaled"] = scaled;
    state.counters["blended"] = blended;
}

// Each picture of the recorded frame scaled once to its drawn size; opaque results are drawn
// without blending, as a program that knows its pictures would.
struct FinalSizes {
    explicit FinalSizes(SDL_Renderer* renderer) : renderer(renderer) {
        for (DrawCall c : g_house) {
            if (c.texture) c = Prescale(c);
            calls.push_back(c);
        }
    }
    ~FinalSizes() {
        for (SDL_Texture* t : made)
            SDL_DestroyTexture(t);
    }
    DrawCall Prescale(DrawCall c) {
        const int w = int(c.destination.w), h = int(c.destination.h);
        if (w <= 0 || h <= 0) return c;
        SDL_Texture* copy =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        SDL_SetRenderTarget(renderer, copy);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        SDL_RenderCopy(renderer, c.texture, c.source ? &*c.source : nullptr, nullptr);
        std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
        SDL_SetRenderTarget(renderer, nullptr);
        const bool opaque =
            std::all_of(pixels.begin(), pixels.end(), [](Uint32 p) { return (p >> 24) == 255; });
        made.push_back(copy);
        c.texture = copy;
        c.source.reset();
        c.destination.w = float(w);
        c.destination.h = float(h);
        c.blend = opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        return c;
    }
    SDL_Renderer* renderer;
    std::vector<DrawCall> calls;
    std::vector<SDL_Texture*> made;
};

void BM_BareSdlFinalSizes(benchmark::State& state) {
    SDL_Renderer* renderer = g_loop->GetWindow().SdlRenderer();
    FinalSizes floor(renderer);
    for (auto _ : state)
        GameBench::DrawRecorder::Replay(renderer, floor.calls);
    int blended = 0;
    for (const DrawCall& c : floor.calls)
        blended += c.texture && c.blend != SDL_BLENDMODE_NONE;
    state.counters["blended"] = blended;
}

void BM_ClearAndPresent(benchmark::State& state) {
    SDL_Renderer* renderer = g_loop->GetWindow().SdlRenderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
}

// --- the notice ---------------------------------------------------------------------------------

std::string NoticeText(int colonies) {
    std::string text;
    for (int i = 0; i < colonies; ++i) {
        text += "柜" + std::to_string(i / 50) + "的日本弓背蚁卵↑,幼=,茧↓,工↑\n";
        if (i % 50 == 49) text += '\n';
    }
    return text;
}

Engine::Framework::UI::UIForm* OpenDialog() {
    auto* group = GameEntry::UI->GetUIGroup("Dialog");
    return group ? group->CurrentUIForm() : nullptr;
}

Engine::UI::Label* ContentLabel(Engine::Framework::UI::UIForm* form) {
    std::vector<Engine::UI::Label*> labels;
    form->Object()->GetComponentsInChildren(labels);
    for (auto* l : labels)
        if (l->Object()->Name() == "ContentText") return l;
    return nullptr;
}

double TimedFrame() {
    const auto start = std::chrono::steady_clock::now();
    g_loop->RunFrame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Fires the notice and runs frames until its text has been drawn; returns the worst frame.
double OpenNotice(int colonies, Engine::UI::Label** label) {
    GameEntry::Event->Fire(nullptr,
                           Game::Event::NoticePopupEventArgs::Creat("蚂蚁变化", NoticeText(colonies)));
    double worst = 0;
    for (int frame = 0; frame < 300; ++frame) {
        worst = std::max(worst, TimedFrame());
        auto* form = OpenDialog();
        Engine::UI::Label* content = form ? ContentLabel(form) : nullptr;
        if (content && content->RasterizeCount() > 0) {
            *label = content;
            worst = std::max(worst, TimedFrame()); // the first frame after, as it settles
            return worst;
        }
    }
    *label = nullptr;
    return worst;
}

void CloseNotice() {
    if (auto* form = OpenDialog()) GameEntry::UI->CloseUIForm(form);
    for (int i = 0; i < 3; ++i)
        g_loop->RunFrame();
}

void BM_NoticeWorstFrame(benchmark::State& state) {
    const int colonies = static_cast<int>(state.range(0));
    long long peak = 0, afterClose = 0;
    for (auto _ : state) {
        GameBench::ResetPeakMemory();
        Engine::UI::Label* label = nullptr;
        const double worst = OpenNotice(colonies, &label);
        if (!label) {
            state.SkipWithError("the notice was not shown");
            return;
        }
        state.SetIterationTime(worst);
        state.PauseTiming();
        peak = std::max(peak, GameBench::PeakResidentBytes() - g_houseResident);
        CloseNotice();
        afterClose = GameBench::ResidentBytes() - g_houseResident;
        state.ResumeTiming();
    }
    state.counters["peak_MB_above_house"] = static_cast<double>(peak) / (1 << 20);
    state.counters["closed_MB_above_house"] = static_cast<double>(afterClose) / (1 << 20);
}

// The two sizes opened by turns, so that both see the same machine: a run whose speed drifts
// (other programs starting, the clock changing) moves both alike and the ratio stays honest.
// The dialog has been opened once before, so neither size pays for loading its form.
void BM_NoticeWorstFrameByTurns(benchmark::State& state) {
    const int small = 10, large = static_cast<int>(state.range(0));
    Engine::UI::Label* label = nullptr;
    OpenNotice(small, &label);
    CloseNotice();
    double smallSum = 0, largeSum = 0;
    for (auto _ : state) {
        const double a = OpenNotice(small, &label);
        CloseNotice();
        const double b = OpenNotice(large, &label);
        CloseNotice();
        if (!label) {
            state.SkipWithError("the notice was not shown");
            return;
        }
        smallSum += a;
        largeSum += b;
        state.SetIterationTime(b);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["worst_10_ms"] = smallSum / n * 1e3;
    state.counters["worst_large_ms"] = largeSum / n * 1e3;
    state.counters["ratio"] = smallSum > 0 ? largeSum / smallSum : 0.0;
}

// Scrolled to a new place every frame: the text that comes into view is drawn for the first time.
void BM_NoticeScrollFrame(benchmark::State& state) {
    const int colonies = static_cast<int>(state.range(0));
    Engine::UI::Label* label = nullptr;
    OpenNotice(colonies, &label);
    auto* scroll = label ? label->Object()->Parent()->GetComponent<Engine::UI::ScrollRect>() : nullptr;
    if (!scroll) {
        state.SkipWithError("the notice has no scroll view");
        return;
    }
    unsigned seed = 12345;
    for (auto _ : state) {
        seed = seed * 1103515245u + 12345u;
        scroll->SetVerticalNormalizedPosition(static_cast<float>(seed >> 8 & 0xffff) / 65535.0f);
        g_loop->RunFrame();
    }
    CloseNotice();
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const int rc = GameBench::RunGame(QUILLARA_HOUSE_SCRIPT, [](Engine::Platform::FrameLoop& loop) {
        g_loop = &loop;
        // The script is in the house within a few seconds of game time; a few more frames let
        // everything that is made once per picture be made.
        for (int i = 0; i < 30 * 8; ++i)
            loop.RunFrame();
        GameBench::DrawRecorder::Start();
        loop.RunFrame();
        g_house = GameBench::DrawRecorder::Stop();
        g_houseResident = GameBench::ResidentBytes();
        benchmark::RegisterBenchmark("House/GameFrame", BM_HouseFrame)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("House/BareSdlFinalSizes", BM_BareSdlFinalSizes)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("House/ClearAndPresent", BM_ClearAndPresent)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Notice/WorstFrame", BM_NoticeWorstFrame)
            ->Arg(10)
            ->Arg(1000)
            ->Arg(30000)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Notice/WorstFrameByTurns", BM_NoticeWorstFrameByTurns)
            ->Arg(30000)
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Notice/ScrollFrame", BM_NoticeScrollFrame)
            ->Arg(10)
            ->Arg(1000)
            ->Arg(30000)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RunSpecifiedBenchmarks();
    });
    benchmark::Shutdown();
    return rc;
}
