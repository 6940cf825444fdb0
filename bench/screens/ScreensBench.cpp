// SPDX-License-Identifier: GPL-3.0-or-later
// The market and collection screens in the running game (headless, software renderer), each
// against a frame of the house alone with its two bars, measured in the same run:
//   House/Floor                      bare SDL replaying the house frame's draw log (its copies,
//                                    fills and clips with the frame's own pictures) and presenting
//   House/Frame                      the house, head bar and bottom bar: the floor of the others;
//                                    its "x_floor" is its time over House/Floor's
//   Market/Frame2000                 the market screen open on a list of 2,000 colony orders
//   Market/RebuildFrame2000          the frame that fills that list again (the list is reset in
//                                    the frame before, which is not counted)
//   Collection/FrameFullBoard        the collection screen with every cell of the board shown
// Each screen's counter "x_house" is its frame time over the house frame's.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "Engine/Platform/FrameLoop.h"
#include "Engine/Render/DrawLog.h"
#include "Engine/Render/DrawLogReplay.h"
#include "Game/Base/GameEntry.h"
#include "Game/Game/Sweep/SweepGame.h"
#include "Game/GameFunction/Collect/CollectManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Shop/BaseShop.h"
#include "Game/GameFunction/Shop/ShopManager.h"
#include "Game/UI/UIForm/BottomUIForm.h"
#include "Game/UI/UIForm/Collection/CollectionUIForm.h"
#include "Game/UI/UIForm/DialogUIForm.h"
#include "Game/UI/UIForm/Shop/OtherOrderUI.h"
#include "Game/UI/UIForm/Shop/ShopUIForm.h"
#include "Game/UI/UILogic/UIExtension.h"
#include "GameRun.h"

namespace {

using Clock = std::chrono::steady_clock;
using Game::Base::GameEntry;
using Game::Extension::UIExtension;

constexpr int Orders = 2000;

Engine::Platform::FrameLoop* g_loop = nullptr;
double g_houseSeconds = 0.0; // mean house frame, for the ratios
double g_floorSeconds = 0.0; // mean replay of the house frame's draw log

void Frames(int n) {
    for (int i = 0; i < n; ++i)
        g_loop->RunFrame();
}

template <class T> T* Form() {
    auto forms = GameEntry::UI->GetUIForms(UIExtension::GetUIFormName<T>());
    return forms.empty() ? nullptr : dynamic_cast<T*>(forms.front()->Logic());
}

// Times each frame itself, so a benchmark can leave set-up frames out.
template <class Step> void TimedFrames(benchmark::State& state, Step before, bool house = false) {
    double total = 0.0;
    for (auto _ : state) {
        before();
        const auto start = Clock::now();
        g_loop->RunFrame();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double mean = total / static_cast<double>(state.iterations());
    if (house) g_houseSeconds = mean;
    if (house && g_floorSeconds > 0) state.counters["x_floor"] = mean / g_floorSeconds;
    if (!house && g_houseSeconds > 0) state.counters["x_house"] = mean / g_houseSeconds;
}

// The house frame's draw log, written and read back as the floor page reads it, replayed on the
// game's own renderer.
std::unique_ptr<Engine::Render::DrawLogReplay> HouseReplay() {
    std::unique_ptr<Engine::Render::DrawLog> log;
    g_loop->GetRenderer().CaptureNextFrame(
        [&log](std::unique_ptr<Engine::Render::DrawLog> l) { log = std::move(l); });
    g_loop->RunFrame();
    if (!log) return nullptr;
    const auto folder =
        std::filesystem::temp_directory_path() / ("quillara-bench-draw-log-" + std::to_string(getpid()));
    const std::string file = (folder / "house.txt").string();
    auto replay = std::make_unique<Engine::Render::DrawLogReplay>();
    std::string error, text;
    bool ok = log->Write(file, &error);
    if (ok) {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
        ok = replay->Parse(text, &error) && replay->LoadPictures(file, &error) &&
             replay->MakeTextures(g_loop->GetRenderer().Sdl(), &error);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (!ok) {
        std::cerr << "bench_screens: the house frame's draw log: " << error << "\n";
        return nullptr;
    }
    return replay;
}

void BM_HouseFloor(benchmark::State& state) {
    static std::unique_ptr<Engine::Render::DrawLogReplay> replay = HouseReplay();
    if (!replay) {
        state.SkipWithError("no draw log of the house frame");
        return;
    }
    SDL_Renderer* renderer = g_loop->GetRenderer().Sdl();
    double total = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        replay->Draw(renderer);
        SDL_RenderPresent(renderer);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    g_floorSeconds = total / static_cast<double>(state.iterations());
    state.counters["copies"] = static_cast<double>(replay->CopyCount());
}

void FillMarket() {
    auto* shop = GameEntry::Function->GetFunction<Game::GameFunction::Shop::ShopManager>()->shop();
    shop->OtherOrders.clear();
    for (int i = 0; i < Orders; ++i) {
        Game::GameFunction::Ant::AntInfo info{};
        info.TypeId = i % 6;
        info.QueenNumber = 1 + i % 3;
        info.WorkerNumber = i;
        auto order = Game::GameFunction::Shop::AntOrder::Creat(info);
        order->SerialId = 1000 + i;
        shop->OtherOrders.push_back(order);
    }
}

void BM_House(benchmark::State& state) {
    TimedFrames(
        state, [] {}, true);
}

// Google Benchmark may run a benchmark more than once: each brings the screens it needs.
Game::UI::ShopUIForm* EnsureMarket() {
    if (auto* open = Form<Game::UI::ShopUIForm>()) return open;
    FillMarket();
    UIExtension::OpenUIForm<Game::UI::ShopUIForm>(*GameEntry::UI, {}, "Dialog");
    Frames(10);
    return Form<Game::UI::ShopUIForm>();
}

Game::UI::CollectionUIForm* EnsureFullBoard() {
    if (Form<Game::UI::ShopUIForm>()) {
        UIExtension::CloseUIForm<Game::UI::ShopUIForm>(*GameEntry::UI); // the bar opens again
        Frames(5);
    }
    if (auto* open = Form<Game::UI::CollectionUIForm>()) return open;
    Game::UI::CollectionUIForm::Open(*GameEntry::UI, {});
    Frames(5);
    auto* form = Form<Game::UI::CollectionUIForm>();
    form->StartMiniGame();
    Frames(3);
    form->GameFinish("bench"); // every cell drawn with its count or prize
    Frames(5);
    UIExtension::CloseUIForm<Game::UI::DialogUIForm>(*GameEntry::UI); // the end notice is not the screen
    Frames(2);
    return form;
}

void BM_MarketFrame(benchmark::State& state) {
    EnsureMarket();
    TimedFrames(state, [] {});
    state.counters["rows"] = Orders;
}

void BM_MarketRebuild(benchmark::State& state) {
    auto* panel = EnsureMarket()->otherOrderUI;
    TimedFrames(state, [panel] {
        panel->Refresh(true);
        g_loop->RunFrame(); // rows reset, one frame waited
    });
}

void BM_CollectionFullBoard(benchmark::State& state) {
    EnsureFullBoard();
    TimedFrames(state, [] {});
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    int status = 0;
    const int rc = GameBench::RunGame(QUILLARA_HOUSE_SCRIPT, [&status](Engine::Platform::FrameLoop& loop) {
        g_loop = &loop;
        Frames(30 * 5); // the consent, the menu and the game's first frames
        if (!Form<Game::UI::BottomUIForm>()) {
            std::cerr << "bench_screens: the game did not start\n";
            status = 1;
            return;
        }
        auto unit = [](benchmark::internal::Benchmark* b) {
            b->Unit(benchmark::kMillisecond)->UseManualTime();
        };
        unit(benchmark::RegisterBenchmark("House/Floor", BM_HouseFloor));
        unit(benchmark::RegisterBenchmark("House/Frame", BM_House));
        unit(benchmark::RegisterBenchmark("Market/Frame2000", BM_MarketFrame));
        unit(benchmark::RegisterBenchmark("Market/RebuildFrame2000", BM_MarketRebuild));
        unit(benchmark::RegisterBenchmark("Collection/FrameFullBoard", BM_CollectionFullBoard));
        benchmark::RunSpecifiedBenchmarks();
    });
    benchmark::Shutdown();
    return rc != 0 ? rc : status;
}
