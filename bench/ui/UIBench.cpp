// SPDX-License-Identifier: GPL-3.0-or-later
// UI benchmarks on the software renderer, offscreen:
//   BM_FrameDraw / BM_FrameDrawBare  one frame's drawing of 500 sprites and a 200-row list form,
//                                    through the UI system, and as bare SDL_RenderCopyF calls of the
//                                    same textures at the same places
//   BM_FrameWork                     the frame's own work without drawing
//   BM_LabelFirstRender / Redraw     a label of 100 Chinese characters: rasterised, then unchanged
#include <benchmark/benchmark.h>

#include <string>

#include "BenchScene.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text/TextRasterizer.h"
#include "Engine/UI/UISystem.h"

namespace {

using UIBench::BenchScene;

// The scene's constructor has already drawn once, so the loop times repeated frames, not the first
// one with its label rasterising.
void BM_FrameDraw(benchmark::State& state) {
    BenchScene scene;
    for (auto _ : state)
        scene.Draw();
    state.counters["ui_draws"] = static_cast<double>(scene.UIDrawCount());
}
BENCHMARK(BM_FrameDraw)->Unit(benchmark::kMillisecond);

void BM_FrameDrawBare(benchmark::State& state) {
    BenchScene scene;
    for (auto _ : state)
        scene.DrawBare();
    // Counts the recorded UI copies without the sprites, as BM_FrameDraw does, so the two counters
    // show whether both runs draw the same amount of UI.
    state.counters["ui_draws"] = static_cast<double>(scene.BareDrawCount());
}
BENCHMARK(BM_FrameDrawBare)->Unit(benchmark::kMillisecond);

// One scene serves all iterations without being redrawn, so the drag in FrameWork carries on from
// one to the next.
void BM_FrameWork(benchmark::State& state) {
    BenchScene scene;
    for (auto _ : state)
        scene.FrameWork();
}
BENCHMARK(BM_FrameWork)->Unit(benchmark::kMicrosecond);

std::string HundredChineseCharacters(int variant) {
    const std::string base =
        "欢迎来到蚂蚁的世界在您使用我们的服务前请您务必审慎阅读充分理解用户协议隐私协议同时您应特别注意";
    std::string text;
    // The base is 47 characters, or 141 bytes, so three rounds give 423 bytes before the cut. 297
    // is a multiple of three, so the cut never splits a character.
    while (text.size() < 297)
        text += base;
    text = text.substr(0, 297); // 99 characters of three bytes, then a digit
    // Neighbouring variants always differ in the last digit, but the texts repeat after ten:
    // variant 10 equals variant 0.
    return text + std::to_string(variant % 10);
}

// A canvas with a single label in a box 800 wide and 300 high, so that the label benchmarks
// measure little else. The world is a member with an initialiser and therefore exists before the
// constructor body uses it.
struct LabelScene {
    LabelScene() {
        target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        SDL_RenderSetLogicalSize(renderer, 1280, 720);
        auto& canvas = world->CreateObject("Canvas");
        canvas.AddComponent<Engine::UI::RectTransform>().Stretch();
        canvas.AddComponent<Engine::UI::Canvas>();
        auto& o = world->CreateObject("Text", &canvas);
        auto& rt = o.AddComponent<Engine::UI::RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = {100, 100};
        rt.sizeDelta = {800, 300};
        label = &o.AddComponent<Engine::UI::Label>();
        label->SetFontSize(28);
    }
    ~LabelScene() {
        // The world goes first because the label in it may hold a texture of this renderer; the
        // label pointer is dead from here on.
        world.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    void Draw() { Engine::UI::UISystem::Of(*world).Render(renderer); }

    SDL_Surface* target;
    SDL_Renderer* renderer;
    std::unique_ptr<Engine::Scene::World> world = std::make_unique<Engine::Scene::World>();
    Engine::UI::Label* label;
};

void BM_LabelFirstRender(benchmark::State& state) {
    LabelScene scene;
    int variant = 0;
    // The count is shared by the whole process, so the starting value is subtracted to leave out
    // earlier benchmarks.
    const auto before = Engine::UI::Text::TextRasterizer::RasterizeCount();
    for (auto _ : state) {
        scene.label->SetText(HundredChineseCharacters(variant++)); // new text: laid out and rasterised
        scene.Draw();
    }
    state.counters["rasterised_per_frame"] =
        benchmark::Counter(static_cast<double>(Engine::UI::Text::TextRasterizer::RasterizeCount() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LabelFirstRender)->Unit(benchmark::kMicrosecond);

void BM_LabelRedraw(benchmark::State& state) {
    LabelScene scene;
    scene.label->SetText(HundredChineseCharacters(0));
    scene.Draw();
    // Taken after the first draw, so that the rasterising done there is not charged to the
    // redraws.
    const auto before = Engine::UI::Text::TextRasterizer::RasterizeCount();
    for (auto _ : state)
        scene.Draw();
    state.counters["rasterised_per_frame"] =
        benchmark::Counter(static_cast<double>(Engine::UI::Text::TextRasterizer::RasterizeCount() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LabelRedraw)->Unit(benchmark::kMicrosecond);

std::string NoticeLines(int lines, int variant) {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "柜" + std::to_string(i / 50 + variant) + "的日本弓背蚁卵↑,幼=,茧↓,工↑\n";
    return text;
}

// A colony notice of N lines, new text each time: parsed and laid out (what the scroll view's
// size fitter asks for), then drawn in its 400-high view.
void BM_LongTextLayout(benchmark::State& state) {
    LabelScene scene;
    const int lines = static_cast<int>(state.range(0));
    int variant = 0;
    for (auto _ : state) {
        // Building 30000 lines of text is costly in itself, so it is kept out of the measured
        // time.
        state.PauseTiming();
        std::string text = NoticeLines(lines, variant++);
        state.ResumeTiming();
        scene.label->SetText(text);
        // The width matches the label's box. Nothing is drawn here, and DoNotOptimize keeps the
        // otherwise unused height from being optimised away.
        benchmark::DoNotOptimize(scene.label->PreferredHeight(800));
    }
}
BENCHMARK(BM_LongTextLayout)->Arg(10)->Arg(30000)->Unit(benchmark::kMicrosecond);

// Unlike the layout benchmark, it never asks for the height itself: whatever layout the draw needs
// is timed together with the draw.
void BM_LongTextFirstDraw(benchmark::State& state) {
    LabelScene scene;
    const int lines = static_cast<int>(state.range(0));
    int variant = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string text = NoticeLines(lines, variant++);
        state.ResumeTiming();
        scene.label->SetText(text);
        scene.Draw();
    }
}
BENCHMARK(BM_LongTextFirstDraw)->Arg(10)->Arg(30000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Engine::Log::SetEchoToStderr(false);
    // Initialize removes the flags it knows from argv, so whatever the next line still finds is a
    // mistyped option and ends the run with 1 before anything is measured.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
