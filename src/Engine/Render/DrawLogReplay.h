// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame's draw log (see DrawLog) replayed with bare SDL: the floor a frame of the game is
// measured against. Only SDL and SDL_image: the floor pages build it without the engine.
//
//   DrawLogReplay replay;
//   replay.Parse(text)              the log's text; PictureFiles() then names the PNGs it needs
//   replay.SetPicture(i, surface)   each picture, then MakeTextures(renderer) once
//   replay.Draw(renderer)           every frame, followed by SDL_RenderPresent
#include <SDL.h>

#include <string>
#include <vector>

namespace Engine::Render {

class DrawLogReplay {
  public:
    DrawLogReplay() = default;
    ~DrawLogReplay();
    DrawLogReplay(const DrawLogReplay&) = delete;
    DrawLogReplay& operator=(const DrawLogReplay&) = delete;

    // False (and the line it stopped at in `error`) when the text is no draw log.
    bool Parse(const std::string& text, std::string* error = nullptr);
    // The pictures' PNG files, for a log read from `logPath` (FILE.N.png beside it).
    std::vector<std::string> PictureFiles(const std::string& logPath) const;
    std::size_t PictureCount() const { return m_pictures.size(); }
    const std::string& PictureName(std::size_t i) const { return m_pictures[i].name; }
    // Takes the surface (freed by MakeTextures).
    void SetPicture(std::size_t i, SDL_Surface* surface);
    // Loads every picture from its file beside `logPath`; false (and why) when one is missing.
    bool LoadPictures(const std::string& logPath, std::string* error = nullptr);
    bool MakeTextures(SDL_Renderer* renderer, std::string* error = nullptr);

    int OutputWidth() const { return m_outputW; }
    int OutputHeight() const { return m_outputH; }
    std::size_t CopyCount() const;
    void Draw(SDL_Renderer* renderer) const;

  private:
    struct Picture {
        std::string name;
        int w = 0, h = 0;
        SDL_Surface* surface = nullptr;
        SDL_Texture* texture = nullptr;
    };
    enum class Kind { Copy, Fill, Clip, Clear, Geometry };
    struct Op {
        Kind kind = Kind::Copy;
        int picture = -1;
        SDL_Rect source{};
        bool wholeSource = true;
        SDL_FRect rect{};
        SDL_Rect clip{};
        bool none = false;
        SDL_Color colour{};
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        double angle = 0.0;
        std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    std::vector<Picture> m_pictures;
    std::vector<Op> m_ops;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    int m_outputW = 0, m_outputH = 0;
};

} // namespace Engine::Render
