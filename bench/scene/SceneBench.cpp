// SPDX-License-Identifier: GPL-3.0-or-later
// Sprite drawing through the scene (world sprites sorted and placed by the main camera) against
// bare SDL_RenderCopyF calls that draw the same textures at the same places, on the software
// renderer; and the scene's own per-frame work without drawing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Letterbox.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/SpriteSystem.h"
#include "Engine/Scene/World.h"

namespace {

using namespace Engine::Scene;

// The scene shares these out among ten parents by integer division, 500 / 10 = 50 cells each, so a
// count that is not a multiple of ten would lose its remainder.
constexpr int SpriteCount = 500;
constexpr int TextureCount = 8;

// An offscreen software canvas with a few 64x64 textures.
struct Canvas {
    // The surface comes first because the software renderer draws into it, and the textures come
    // last because they are made for that renderer.
    Canvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<Engine::Render::Renderer>(sdl, letterbox);
        for (int i = 0; i < TextureCount; ++i) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40 * i, 255 - 30 * i, 120, 200));
            // release() gives up the owning pointer, so from here on the raw pointers in textures
            // belong to Canvas, and its destructor deletes them.
            textures.push_back(Engine::Render::Texture::FromSurface(sdl, s).release());
            SDL_FreeSurface(s);
        }
    }
    // Frees in the reverse order of creation. SDL_DestroyRenderer also frees the textures of its
    // renderer, so the textures have to go before it, and the surface has to outlive the renderer
    // that draws into it.
    ~Canvas() {
        for (auto* t : textures)
            delete t;
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    Engine::Render::Letterbox letterbox;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Engine::Render::Renderer> renderer;
    std::vector<Engine::Render::Texture*> textures;
};

// Gives the update pass something to call at almost no cost of its own.
struct Spin : ComponentT<Spin> {
    float t = 0;

  protected:
    void Update(float dt) override { t += dt; }
};

// 500 sprites on a grid under a few parents (like furniture cells), every tenth with a component.
struct SpriteScene {
    explicit SpriteScene(Canvas& canvas) {
        GameObject& eye = world.CreateObject("Main Camera");
        eye.SetLocalPosition({0, 0, -10});
        camera = &eye.AddComponent<Engine::Render::Camera>();
        for (int p = 0; p < 10; ++p) {
            GameObject& parent = world.CreateObject("Cabinet");
            // The parents stand side by side from x = -5.5 to -5.5 + 1.2 * 9 = 5.3.
            parent.SetLocalPosition({-5.5f + 1.2f * static_cast<float>(p), -3.0f});
            for (int i = 0; i < SpriteCount / 10; ++i) {
                GameObject& cell = parent.CreateChild("item");
                cell.SetLocalPosition({0.1f * static_cast<float>(i % 5), 0.12f * static_cast<float>(i)});
                auto& s = cell.AddComponent<Engine::Render::SpriteRenderer>();
                // i starts again at 0 under each parent, so cell 10 has texture 10 % 8 = 2 and
                // sorting order 10 % 3 = 1 in every cabinet. Neighbouring cells differ in both,
                // which leaves the sort real work.
                s.SetTexture(canvas.textures[static_cast<std::size_t>(i % TextureCount)]);
                s.SetSortingOrder(i % 3);
                if (i % 10 == 0) cell.AddComponent<Spin>();
            }
        }
    }
    World world;
    Engine::Render::Camera* camera = nullptr;
};

void BM_SceneSprites(benchmark::State& state) {
    Canvas canvas;
    SpriteScene scene(canvas);
    // Fetched before the loop, so that the lookup is not part of the timed frame.
    auto& sprites = scene.world.Extension<Engine::Render::SpriteSystem>();
    for (auto _ : state) {
        canvas.renderer->BeginCanvas(Engine::Render::Color::Black());
        sprites.Draw(*canvas.renderer, *scene.camera);
        canvas.renderer->EndCanvas();
    }
    state.counters["draws"] = static_cast<double>(canvas.renderer->DrawCount());
}
BENCHMARK(BM_SceneSprites)->Unit(benchmark::kMicrosecond);

// The same pictures at the same places, computed once, drawn with bare SDL calls.
void BM_BareRenderCopy(benchmark::State& state) {
    Canvas canvas;
    SpriteScene scene(canvas);
    struct Quad {
        SDL_Texture* texture;
        SDL_FRect rect;
    };
    std::vector<Quad> quads;
    std::vector<Engine::Render::SpriteRenderer*> all;
    for (const auto& root : scene.world.Roots())
        root->GetComponentsInChildren(all);
    // Only the orders 0, 1 and 2 occur, so ties are common. A stable sort keeps tied sprites in
    // the order they were collected, which decides who is on top where they overlap.
    std::stable_sort(all.begin(), all.end(),
                     [](auto* a, auto* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (auto* s : all) {
        const Vector3 at = scene.camera->WorldToScreenPoint(s->Object()->Position());
        // Screen points count y from the bottom and SDL counts it from the top, hence 720 - y; the
        // 32 is half a picture, to centre it. A point at (640, 360) gives a rect at (608, 328).
        quads.push_back({s->CurrentTexture()->Sdl(), {at.x - 32, 720 - at.y - 32, 64, 64}});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(canvas.sdl, 0, 0, 0, 255);
        SDL_RenderClear(canvas.sdl);
        for (const Quad& q : quads)
            SDL_RenderCopyF(canvas.sdl, q.texture, nullptr, &q.rect);
    }
}
BENCHMARK(BM_BareRenderCopy)->Unit(benchmark::kMicrosecond);

// Start/Update, routines and end of frame for the 500-object scene, nothing drawn.
void BM_SceneFrameWork(benchmark::State& state) {
    // Nothing is drawn, but the scene's sprites still take their textures from a canvas.
    Canvas canvas;
    SpriteScene scene(canvas);
    for (auto _ : state) {
        scene.world.BeginFrame(1.0f / 30.0f);
        scene.world.UpdateComponents();
        scene.world.ResumeRoutines();
        scene.world.EndOfFrame();
    }
}
BENCHMARK(BM_SceneFrameWork)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Engine::Log::SetEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
