// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The benchmark scene: 500 world sprites seen by the main camera and a list form of 200 rows
// (background, name, description, a detail button with its label) in a scroll view, drawn by the
// software renderer into a 1280x720 surface.
#include <SDL.h>
#include <memory>
#include <vector>

#include "Engine/Event/EventService.h"
#include "Engine/Render/Letterbox.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/ScrollRect.h"

namespace UIBench {

struct BareDraw {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_FRect destination;
};

class BenchScene {
  public:
    explicit BenchScene(int rows = 200, int sprites = 500);
    ~BenchScene();

    // What the engine does in a frame besides drawing: input, events, updates, routines,
    // layout and pointer dispatch (a drag on the list in progress).
    void FrameWork();
    // Draws the world sprites and the UI (one full frame's drawing).
    void Draw();
    // The same textures at the same places with plain SDL_RenderCopyF calls.
    void DrawBare();
    std::size_t BareDrawCount() const { return m_bare.size(); }
    std::size_t UIDrawCount() const;
    std::size_t SpriteCount() const { return m_spriteQuads.size(); }

    SDL_Renderer* Renderer() const { return m_renderer; }
    Engine::Scene::World& World() { return *m_world; }

  private:
    void BuildForm();
    void BuildSprites(int count);
    void CaptureBareDraws();

    SDL_Surface* m_target = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    Engine::Render::Letterbox m_letterbox;
    std::unique_ptr<Engine::Render::Renderer> m_drawing;
    std::vector<std::unique_ptr<Engine::Render::Texture>> m_textures; // world sprites' pictures
    SDL_Texture* m_spriteTexture = nullptr;
    SDL_Texture* m_rowTexture = nullptr;
    std::unique_ptr<Engine::Scene::World> m_world;
    Engine::Event::EventService m_events;
    Engine::UI::ScrollRect* m_scroll = nullptr;
    std::vector<BareDraw> m_spriteQuads; // where the camera put the sprites, for the bare run
    std::vector<BareDraw> m_bare;
    int m_rows;
    int m_frame = 0;
};

} // namespace UIBench
