// One frame of the game with the head bar, the bottom bar and a notice open, against bare SDL
// drawing of the same textures at the same places, in the same run. The benchmark records what a
// game frame hands to SDL (it sits in front of SDL's texture copies and rectangle fills), then
// replays exactly those calls with nothing of the game around them.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Automation/LaunchOptions.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/Window.h"
#include "GameApplication.h"

namespace {

// Captures the draw calls of one game frame and then times the game's frame against a replay of
// them. The program defines SDL's copy and fill functions itself: while g_recording is set they
// store a Call, and they then pass the arguments on to the real function. Recording has to come
// after the game has reached the notice and before the benchmarks run. Everything happens inside
// the game's run callback, because the loop and the recorded textures belong to the running game.
struct Call {
    SDL_Texture* texture = nullptr; // null: a filled rectangle
    // Empty means the whole texture, as a null source does in SDL.
    std::optional<SDL_Rect> source;
    SDL_FRect destination{};
    Uint8 r = 255, g = 255, b = 255, a = 255;
};

// Must be off during the replay: its SDL calls pass through the same functions below, and a push
// into g_calls while it is being looped over would invalidate the loop.
bool g_recording = false;
// Holds plain texture pointers, which are good only as long as the game keeps those textures.
std::vector<Call> g_calls;

// RTLD_NEXT skips this program's own definition and finds the next one, in the SDL shared library.
// Calling SDL by name from the functions below would call them again without end.
template <class F> F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void Record(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, SDL_FRect destination) {
    Call c;
    c.texture = texture;
    if (source) c.source = *source;
    c.destination = destination;
    // Colours are read at the moment of the call, because the game may change them before its next
    // draw. A copy takes the texture's own modulation, a fill the renderer's draw colour.
    if (texture) {
        SDL_GetTextureColorMod(texture, &c.r, &c.g, &c.b);
        SDL_GetTextureAlphaMod(texture, &c.a);
    } else {
        SDL_GetRenderDrawColor(renderer, &c.r, &c.g, &c.b, &c.a);
    }
    g_calls.push_back(c);
}

// SDL reads a null rectangle as the whole target, so it is written out here as the output size:
// {0, 0, 1280, 720} for an output of 1280 by 720.
SDL_FRect ToF(const SDL_Rect* r, SDL_Renderer* renderer) {
    if (r) return {float(r->x), float(r->y), float(r->w), float(r->h)};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {0, 0, float(w), float(h)};
}

} // namespace

extern "C" {
// C linkage gives these functions the very names the game's calls are linked to. The real address
// is looked up once, on the first call.
int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d) {
    static auto real =
        Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*)>("SDL_RenderCopy");
    if (g_recording) Record(r, t, s, ToF(d, r));
    return real(r, t, s, d);
}
int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d) {
    static auto real =
        Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*)>("SDL_RenderCopyF");
    if (g_recording) Record(r, t, s, d ? *d : ToF(nullptr, r));
    return real(r, t, s, d);
}
int SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d, double angle,
                      const SDL_FPoint* center, SDL_RendererFlip flip) {
    static auto real = Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double,
                                    const SDL_FPoint*, SDL_RendererFlip)>("SDL_RenderCopyExF");
    if (g_recording) Record(r, t, s, d ? *d : ToF(nullptr, r));
    return real(r, t, s, d, angle, center, flip);
}
int SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* rect) {
    static auto real = Real<int (*)(SDL_Renderer*, const SDL_FRect*)>("SDL_RenderFillRectF");
    if (g_recording) Record(r, nullptr, nullptr, rect ? *rect : ToF(nullptr, r));
    return real(r, rect);
}
int SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* rect) {
    static auto real = Real<int (*)(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderFillRect");
    if (g_recording) Record(r, nullptr, nullptr, ToF(rect, r));
    return real(r, rect);
}
}

namespace {

Engine::Platform::FrameLoop* g_loop = nullptr;

void BM_GameFrameWithBarsAndNotice(benchmark::State& state) {
    for (auto _ : state)
        g_loop->RunFrame();
    // Recording is off by now, so this is the count of the one recorded frame however many frames
    // were timed.
    state.counters["draws"] = static_cast<double>(g_calls.size());
}

void BM_BareSdlSameDraws(benchmark::State& state) {
    // Textures work only with the renderer that made them, so the replay has to use the game's
    // own.
    SDL_Renderer* renderer = g_loop->GetWindow().SdlRenderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Call& c : g_calls) {
            if (c.texture) {
                // Set again for each call, since one texture may be drawn several times in a frame
                // with different colours.
                SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(c.texture, c.a);
                SDL_RenderCopyF(renderer, c.texture, c.source ? &*c.source : nullptr, &c.destination);
            } else {
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                SDL_RenderFillRectF(renderer, &c.destination);
            }
        }
        // SDL may hold draw calls back until the frame is presented, so this brings their cost
        // into the timed pass.
        SDL_RenderPresent(renderer);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Has to be set before the game starts SDL's video; the 1 replaces a value already in the
    // environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    // The process id keeps runs at the same time in separate directories.
    const auto data =
        std::filesystem::temp_directory_path() / ("quillara-bench-frame-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    // Needs a name of its own because args points into its characters.
    const std::string dataText = data.string();
    const char* args[] = {"quillara",   "--headless",     "--seed",   "1",
                          "--data-dir", dataText.c_str(), "--script", QUILLARA_FRAME_SCRIPT};
    // The 8 is the number of entries in args and must change with them.
    auto parsed = Engine::Automation::ParseCommandLine(8, args);
    int rc = Quillara::GameApplication::Run(parsed.Options, std::cerr, [](Engine::Platform::FrameLoop& loop) {
        g_loop = &loop;
        // The script takes the game to the notice within a few seconds of game time.
        for (int i = 0; i < 30 * 8; ++i)
            loop.RunFrame();
        // Exactly one frame is recorded, so the replay draws what a single RunFrame draws.
        g_recording = true;
        loop.RunFrame();
        g_recording = false;
        // Registered here and not with the macro, since both benchmarks need g_loop and g_calls to
        // be filled first.
        benchmark::RegisterBenchmark("GameFrame/BarsAndNotice", BM_GameFrameWithBarsAndNotice)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BareSdl/SameDraws", BM_BareSdlSameDraws)->Unit(benchmark::kMicrosecond);
        benchmark::RunSpecifiedBenchmarks();
        return 0;
    });
    std::filesystem::remove_all(data);
    benchmark::Shutdown();
    return rc;
}
