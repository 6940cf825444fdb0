// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface of a frame: an SDL renderer behind the letterboxed logical canvas. Callers
// draw in logical canvas coordinates (1280x720, origin top-left, y down); the renderer scales to
// output pixels, so text and sprites stay sharp on HiDPI displays when their textures are made
// at Canvas().Scale(). The bars outside the canvas stay black and nothing draws into them.
//
// Screenshots read the canvas back, so they must be taken after drawing and before Present: the
// frame loop does that for RequestScreenshot; SaveScreenshot is for code that draws itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Letterbox.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Scene/Color.h"
#include "Engine/Scene/Rect.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace Engine::Render {

class DrawLog;

using Engine::Scene::Color;
using Engine::Scene::Rect;

class Renderer {
  public:
    using ScreenshotDone = std::function<void(bool ok, const std::string& error)>;

    Renderer(SDL_Renderer* renderer, const Letterbox& canvas);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Sdl() const { return m_renderer; }
    const Letterbox& Canvas() const { return m_canvas; }
    TextureCache& Textures() { return m_textures; }

    // Clears the output, fills the canvas with `background` and clips drawing to it.
    void BeginCanvas(Color background);
    void EndCanvas();
    // Limits drawing to a logical rectangle (within the canvas); nullptr restores the canvas.
    void SetClip(const Rect* logical);

    // `source` in texture pixels (nullptr: whole texture), `destination` in logical coordinates.
    // A picture drawn at the same scaled size on consecutive frames is drawn from a copy at that
    // size (see Texture); opaque pictures at full alpha are copied without blending.
    void DrawTexture(const Texture& texture, const SDL_Rect* source, const Rect& destination,
                     Color tint = Color::White(), bool flipX = false, bool flipY = false);
    void FillRect(const Rect& logical, Color color);

    // The canvas (without the bars) as a PNG.
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr);
    void RequestScreenshot(std::string path, ScreenshotDone done = {});
    void FlushScreenshots();
    bool HasScreenshotRequests() const { return !m_requests.empty(); }

    // Asked once a frame, before the world is drawn: a logical rectangle that what is drawn over
    // the world this frame (a screen's opaque window) will cover wholly. The world is then drawn
    // only around it; a software renderer would otherwise fill most of a frame twice.
    using CoverSource = std::function<bool(Rect& cover)>;
    void SetCoverSource(CoverSource source) { m_cover = std::move(source); }
    bool Cover(Rect& cover) const { return m_cover && m_cover(cover); }

    // Measuring: every frame that takes a screenshot also writes its draw log (see DrawLog) to
    // `path`, the last one written staying. Names the pictures made from here on.
    void SetDrawLog(std::string path);
    // The draw log of the next frame that begins, handed to `done` once the frame is drawn
    // (benchmarks); one at a time.
    void CaptureNextFrame(std::function<void(std::unique_ptr<DrawLog>)> done);

    // Texture draws since BeginCanvas (benchmarks, tests).
    std::uint64_t DrawCount() const { return m_draws; }

  private:
    struct Request {
        std::string path;
        ScreenshotDone done;
    };

    SDL_Renderer* m_renderer;
    const Letterbox& m_canvas;
    TextureCache m_textures;
    std::vector<Request> m_requests;
    CoverSource m_cover;
    std::uint64_t m_draws = 0;
    std::uint64_t m_frame = 0; // canvases begun, for the textures' scaled copies
    std::string m_drawLogPath;
    std::function<void(std::unique_ptr<DrawLog>)> m_capture;
    std::unique_ptr<DrawLog> m_drawLog; // recording this frame
    void FinishDrawLog();
};

} // namespace Engine::Render
