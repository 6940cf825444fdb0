// SPDX-License-Identifier: GPL-3.0-or-later
// Process start to the main menu's first frame, headless, against the floor: a process that
// initialises SDL, opens the same offscreen window, finds the same font through fontconfig and
// draws one line of Chinese (SdlOnlyMain.cpp); both measured in the same run, each on its own and
// in pairs (the ratio to read).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

int Spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string DataFolder() {
    static const std::string folder = [] {
        auto dir =
            std::filesystem::temp_directory_path() / ("quillara-bench-startup-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Agree to the consent once: the measured runs start at the menu like a returning player's.
        Spawn({QUILLARA_GAME_EXE, "--headless", "--data-dir", dir.string(), "--script",
               QUILLARA_CONSENT_SCRIPT});
        return dir.string();
    }();
    return folder;
}

void BM_GameToMainMenu(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string data = DataFolder();
    for (auto _ : state)
        if (Spawn({QUILLARA_GAME_EXE, "--headless", "--data-dir", data, "--script", QUILLARA_MENU_SCRIPT}) !=
            0)
            state.SkipWithError("the game did not reach the menu");
}
BENCHMARK(BM_GameToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_FloorWindowFontAndOneLine(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (auto _ : state)
        if (Spawn({QUILLARA_SDL_ONLY_EXE}) != 0) state.SkipWithError("no window or no font");
}
BENCHMARK(BM_FloorWindowFontAndOneLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The two side by side, a game start and a floor start in turn, so that the machine's drift
// touches both alike: the median of the pairs' ratios, and each side's median in milliseconds.
void BM_GameOverFloorInPairs(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string data = DataFolder();
    using Clock = std::chrono::steady_clock;
    auto timed = [](std::vector<std::string> args) {
        const auto start = Clock::now();
        const int code = Spawn(std::move(args));
        return std::pair{code, std::chrono::duration<double, std::milli>(Clock::now() - start).count()};
    };
    std::vector<double> gameTimes, floorTimes, ratios;
    for (auto _ : state) {
        const auto [gameCode, gameMs] =
            timed({QUILLARA_GAME_EXE, "--headless", "--data-dir", data, "--script", QUILLARA_MENU_SCRIPT});
        const auto [floorCode, floorMs] = timed({QUILLARA_SDL_ONLY_EXE});
        if (gameCode != 0 || floorCode != 0) {
            state.SkipWithError("the game did not reach the menu, or the floor found no window or font");
            return;
        }
        gameTimes.push_back(gameMs);
        floorTimes.push_back(floorMs);
        ratios.push_back(gameMs / floorMs);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["game_ms"] = median(gameTimes);
    state.counters["floor_ms"] = median(floorTimes);
    state.counters["game_over_floor"] = median(ratios);
}
BENCHMARK(BM_GameOverFloorInPairs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(21);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(DataFolder());
    return 0;
}
