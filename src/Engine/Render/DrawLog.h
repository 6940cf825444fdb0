// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The copies one frame makes, as bare SDL calls, for measuring the frame against SDL doing only
// that work (the floor pages and benchmarks replay it with DrawLogReplay). Every draw of the
// engine goes through the calls below; while no log is recording they are SDL's own calls and
// one test of a pointer.
//
// A log keeps, in order: each copy with its picture, source and destination rectangles, colour
// and alpha mod, blend mode and flip; each filled rectangle with its colour; each change of the
// clip; each clear; each list of triangles. A picture is kept as the pixels the texture held when
// the frame first drew it (so the text of a label, a nine-sliced panel made for its size or a
// picture scaled ahead all come out as the game made them), with a name saying what it is.
// Only what is drawn to the screen is logged, not what is drawn into a texture.
//
// The file (Write) is text, one line each, beside the pictures as PNGs (FILE.N.png):
//   quillara-draw-log 1
//   output W H
//   picture N W H NAME...
//   clear R G B A
//   clip X Y W H | clip none
//   copy N SX SY SW SH DX DY DW DH R G B A BLEND FLIP ANGLE     (SW 0: the whole picture)
//   fill X Y W H R G B A BLEND
//   geometry N BLEND, then N lines X Y R G B A, then "indices I..." (or "indices none")
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Render {

class DrawLog {
  public:
    struct Picture {
        std::string name;
        int w = 0, h = 0;
        SDL_Surface* pixels = nullptr; // ABGR8888, owned
    };
    enum class Kind { Copy, Fill, Clip, Clear, Geometry };
    struct Op {
        Kind kind = Kind::Copy;
        int picture = -1;
        SDL_Rect source{};  // w 0: the whole picture
        SDL_FRect rect{};   // destination, fill, clip
        bool none = false;  // a clip removed
        SDL_Color colour{}; // colour and alpha mod, or the draw colour
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        int flip = 0;
        double angle = 0.0;
        std::size_t firstVertex = 0, vertexCount = 0;
        std::size_t firstIndex = 0, indexCount = 0;
    };

    explicit DrawLog(SDL_Renderer* renderer);
    ~DrawLog();
    DrawLog(const DrawLog&) = delete;
    DrawLog& operator=(const DrawLog&) = delete;

    // The log the draw calls write to (null: none, the default).
    static DrawLog* Active() { return s_active; }
    static void SetActive(DrawLog* log) { s_active = log; }

    // Names pictures by their texture while naming is on (a measuring run turns it on at start,
    // so that the pictures made before the logged frame have their names too).
    static void SetNaming(bool on);
    static bool Naming() { return s_naming; }
    static void Name(SDL_Texture* texture, std::string name);
    static void Forget(SDL_Texture* texture);
    static std::string NameOf(SDL_Texture* texture);

    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect* destination, double angle,
              SDL_RendererFlip flip);
    void Fill(const SDL_FRect& rect);
    void Clip(const SDL_Rect* rect);
    void Clear();
    void Geometry(const SDL_Vertex* vertices, int count, const int* indices, int indexCount);

    const std::vector<Picture>& Pictures() const { return m_pictures; }
    const std::vector<Op>& Ops() const { return m_ops; }
    int OutputWidth() const { return m_outputW; }
    int OutputHeight() const { return m_outputH; }

    // The log as text at `path`, its pictures beside it; false (and why) when it cannot be written.
    bool Write(const std::string& path, std::string* error = nullptr) const;

  private:
    bool ToScreen() const { return SDL_GetRenderTarget(m_renderer) == nullptr; }
    int PictureOf(SDL_Texture* texture);

    SDL_Renderer* m_renderer;
    int m_outputW = 0, m_outputH = 0;
    std::vector<Picture> m_pictures;
    std::unordered_map<SDL_Texture*, int> m_pictureOf;
    std::vector<Op> m_ops;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;

    static inline DrawLog* s_active = nullptr;
    static inline bool s_naming = false;
};

// SDL's draw calls, logged while a log records.
inline int RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* source, const SDL_FRect* destination) {
    if (DrawLog* log = DrawLog::Active()) [[unlikely]]
        log->Copy(t, source, destination, 0.0, SDL_FLIP_NONE);
    return SDL_RenderCopyF(r, t, source, destination);
}
inline int RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* source, const SDL_Rect* destination) {
    if (DrawLog* log = DrawLog::Active()) [[unlikely]] {
        SDL_FRect f{};
        if (destination)
            f = {static_cast<float>(destination->x), static_cast<float>(destination->y),
                 static_cast<float>(destination->w), static_cast<float>(destination->h)};
        log->Copy(t, source, destination ? &f : nullptr, 0.0, SDL_FLIP_NONE);
    }
    return SDL_RenderCopy(r, t, source, destination);
}
inline int RenderCopyEx(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* source, const SDL_FRect* destination,
                        double angle, const SDL_FPoint* centre, SDL_RendererFlip flip) {
    if (DrawLog* log = DrawLog::Active()) [[unlikely]]
        log->Copy(t, source, destination, angle, flip);
    return SDL_RenderCopyExF(r, t, source, destination, angle, centre, flip);
}
inline int RenderFillRect(SDL_Renderer* r, const SDL_FRect& rect) {
    if (DrawLog* log = DrawLog::Active()) [[unlikely]]
        log->Fill(rect);
    return SDL_RenderFillRectF(r, &rect);
}
inline int RenderFillRect(SDL_Renderer* r, const SDL_Rect& rect) {
    if (DrawLog* log = DrawLog::Active()) [[unlikely]]
        log->Fill({static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
                   static_cast<float>(rect.h)});
    return SDL_RenderFillRect(r, &rect);
}
inline int RenderSetClipRect(SDL_Renderer* r, const SDL_Rect* rect) {
    if (DrawLog* log = DrawLog::Active()) [[unlikely]]
        log->Clip(rect);
    return SDL_RenderSetClipRect(r, rect);
}
inline int RenderClear(SDL_Renderer* r) {
    if (DrawLog* log = DrawLog::Active()) [[unlikely]]
        log->Clear();
    return SDL_RenderClear(r);
}
inline int RenderGeometry(SDL_Renderer* r, const SDL_Vertex* vertices, int count, const int* indices,
                          int indexCount) {
    if (DrawLog* log = DrawLog::Active()) [[unlikely]]
        log->Geometry(vertices, count, indices, indexCount);
    return SDL_RenderGeometry(r, nullptr, vertices, count, indices, indexCount);
}

} // namespace Engine::Render
