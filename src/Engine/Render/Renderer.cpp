// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "Engine/Core/Log.h"
#include "Engine/Render/DrawLog.h"

namespace Engine::Render {

namespace {
// Draws a frame through SDL, turning logical canvas coordinates into output pixels. A frame runs
// from BeginCanvas, which clears the output and clips to the canvas, through the draw calls to
// EndCanvas; FlushScreenshots reads the pixels back while they are still there. A draw log may be
// recorded along the way: BeginCanvas starts it when a capture or a logged screenshot is waiting,
// and FinishDrawLog, called from several places, closes it once. The frame number counted here
// also goes to the textures for their scaled copies.
SDL_Rect ToSdl(const PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}
} // namespace

// The canvas is held by reference, so it must outlive the renderer, and its resizing takes effect
// with no call here.
Renderer::Renderer(SDL_Renderer* renderer, const Letterbox& canvas)
    : m_renderer(renderer), m_canvas(canvas), m_textures(renderer) {}

Renderer::~Renderer() {
    // The active log is a global pointer; left set, it would point to a log destroyed with this
    // renderer. One belonging to another renderer is left alone.
    if (m_drawLog && DrawLog::Active() == m_drawLog.get()) DrawLog::SetActive(nullptr);
}

void Renderer::SetDrawLog(std::string path) {
    m_drawLogPath = std::move(path);
    DrawLog::SetNaming(!m_drawLogPath.empty());
}

void Renderer::CaptureNextFrame(std::function<void(std::unique_ptr<DrawLog>)> done) {
    // A second call before the next frame begins replaces the first callback.
    m_capture = std::move(done);
}

void Renderer::FinishDrawLog() {
    if (!m_drawLog) return;
    // Recording stops before the log is handed over or written.
    DrawLog::SetActive(nullptr);
    auto log = std::move(m_drawLog);
    if (m_capture) {
        // Taken out and emptied before the call, so that `done` may ask for another capture
        // without it being wiped afterwards. A captured log goes to the callback instead of the
        // file.
        auto done = std::move(m_capture);
        m_capture = {};
        done(std::move(log));
        return;
    }
    std::string error;
    if (log->Write(m_drawLogPath, &error))
        Engine::Log::Info("Draw log written: " + m_drawLogPath);
    else
        Engine::Log::Error("Draw log " + m_drawLogPath + ": " + error);
}

void Renderer::BeginCanvas(Color background) {
    m_draws = 0;
    ++m_frame;
    FinishDrawLog(); // a frame that ended without its screenshots
    if (m_capture || (!m_drawLogPath.empty() && HasScreenshotRequests())) {
        m_drawLog = std::make_unique<DrawLog>(m_renderer);
        DrawLog::SetActive(m_drawLog.get());
    }
    // Last frame's clip would otherwise still cut the fill of the canvas.
    RenderSetClipRect(m_renderer, nullptr);
    // The background replaces what was there; blending comes back on below for the drawing that
    // follows.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    const SDL_Rect viewport = ToSdl(m_canvas.Viewport());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    // Black bars only where the canvas leaves some: a software renderer pays for every pixel twice.
    const bool bars =
        viewport.x > 0 || viewport.y > 0 || viewport.x + viewport.w < w || viewport.y + viewport.h < h;
    if (bars) {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        RenderClear(m_renderer);
    }
    SDL_SetRenderDrawColor(m_renderer, background.R8(), background.G8(), background.B8(), 255);
    if (bars)
        RenderFillRect(m_renderer, viewport);
    else
        RenderClear(m_renderer);
    RenderSetClipRect(m_renderer, &viewport);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::EndCanvas() {
    FinishDrawLog();
    RenderSetClipRect(m_renderer, nullptr);
}

void Renderer::SetClip(const Rect* logical) {
    const SDL_Rect viewport = ToSdl(m_canvas.Viewport());
    if (!logical) {
        RenderSetClipRect(m_renderer, &viewport);
        return;
    }
    const auto a = m_canvas.LogicalToPixel({logical->x, logical->y});
    const auto b = m_canvas.LogicalToPixel({logical->x + logical->w, logical->y + logical->h});
    // The corner is cut to whole pixels and the size rounded: a width of 99.6 becomes 100.
    SDL_Rect want{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x + 0.5f),
                  static_cast<int>(b.y - a.y + 0.5f)};
    SDL_Rect clip;
    // A rectangle wholly outside the canvas gives an empty clip, which hides everything; passing
    // nullptr would lift the clip instead.
    if (!SDL_IntersectRect(&want, &viewport, &clip)) clip = {viewport.x, viewport.y, 0, 0};
    RenderSetClipRect(m_renderer, &clip);
}

namespace {
// Larger copies would cost more memory than their scaling costs time.
constexpr int MaxScaledCopyPixels = 2048 * 2048;
} // namespace

void Renderer::DrawTexture(const Texture& texture, const SDL_Rect* source, const Rect& destination,
                           Color tint, bool flipX, bool flipY) {
    // Nothing would show, so the call is not counted either.
    if (tint.A8() == 0 || destination.w == 0.0f || destination.h == 0.0f) return;
    const float s = m_canvas.Scale();
    const auto origin = m_canvas.LogicalToPixel({destination.x, destination.y});
    SDL_FRect dst{origin.x, origin.y, destination.w * s, destination.h * s};
    SDL_Texture* t = texture.Sdl();
    const SDL_Rect whole{0, 0, texture.Width(), texture.Height()};
    const SDL_Rect& part = source ? *source : whole;
    // The size SDL would scale to (it drops the fractions of the destination).
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if ((w != part.w || h != part.h) && w > 0 && h > 0 && w * h <= MaxScaledCopyPixels)
        if (SDL_Texture* copy = texture.ScaledCopy(m_renderer, part, w, h, m_frame)) {
            // The copy holds just the requested part at its final size, so there is no source
            // rectangle any more, and the destination loses its fractions to keep the copy one to
            // one. When there is no copy, SDL scales the original.
            t = copy;
            source = nullptr;
            dst.w = static_cast<float>(w);
            dst.h = static_cast<float>(h);
        }
    // An opaque picture drawn at full strength covers what is below: no need to blend.
    SDL_SetTextureBlendMode(t,
                            texture.Opaque() && tint.A8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Tint and alpha stay on an SDL texture after the draw, so they are set each time, white
    // included; otherwise the next user of a shared texture would inherit them.
    SDL_SetTextureColorMod(t, tint.R8(), tint.G8(), tint.B8());
    SDL_SetTextureAlphaMod(t, tint.A8());
    ++m_draws;
    if (!flipX && !flipY) {
        RenderCopy(m_renderer, t, source, &dst);
        return;
    }
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    RenderCopyEx(m_renderer, t, source, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::FillRect(const Rect& logical, Color color) {
    const float s = m_canvas.Scale();
    const auto origin = m_canvas.LogicalToPixel({logical.x, logical.y});
    const SDL_FRect r{origin.x, origin.y, logical.w * s, logical.h * s};
    // Alpha takes effect through the blend mode that BeginCanvas leaves on.
    SDL_SetRenderDrawColor(m_renderer, color.R8(), color.G8(), color.B8(), color.A8());
    RenderFillRect(m_renderer, r);
}

bool Renderer::SaveScreenshot(const std::string& path, std::string* error) {
    const SDL_Rect viewport = ToSdl(m_canvas.Viewport());
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, viewport.w, viewport.h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        if (error) *error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(m_renderer, &viewport, SDL_PIXELFORMAT_ABGR8888, surface->pixels,
                                   surface->pitch) == 0;
    // SDL_image reports through SDL's own error text, so one SDL_GetError covers both steps.
    if (ok) ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok && error) *error = SDL_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

void Renderer::RequestScreenshot(std::string path, ScreenshotDone done) {
    m_requests.push_back({std::move(path), std::move(done)});
}

void Renderer::FlushScreenshots() {
    FinishDrawLog();
    // Moved out first: a callback may request another screenshot, which would change the list
    // during the loop. Such a request waits for the next flush.
    auto requests = std::move(m_requests);
    m_requests.clear();
    for (auto& r : requests) {
        std::string error;
        // A failed picture is logged and reported to its callback, and the rest are still taken.
        const bool ok = SaveScreenshot(r.path, &error);
        if (!ok) Engine::Log::Error("Screenshot " + r.path + ": " + error);
        if (r.done) r.done(ok, error);
    }
}

} // namespace Engine::Render
