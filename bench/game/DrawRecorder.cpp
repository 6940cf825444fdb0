// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawRecorder.h"

#include <dlfcn.h>

namespace GameBench {

namespace {

// Keeps a list of drawing calls between Start and Stop and can draw that list again. While
// g_recording is set, the SDL functions defined at the end pass their arguments to RecordCopy or
// RecordFill, which read the rest from SDL's current state, and Add appends the result to g_calls.
// Stop hands the list to its caller. Replay draws through those same SDL functions, so recording
// must be off by then or the replayed calls would be recorded as well. The globals have no lock,
// so recording and drawing belong on one thread.
bool g_recording = false;
std::vector<DrawCall> g_calls;

// Finds the next definition of the name after this program's own; a plain call by name would land
// in the wrapper below and recurse without end. F must match SDL's signature, as the cast checks
// nothing.
template <class F> F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

SDL_FRect WholeOutput(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {0, 0, float(w), float(h)};
}

// SDL takes a null destination as the whole output, so that is what gets stored: on a 1280 by 720
// output, null becomes {0, 0, 1280, 720}.
SDL_FRect ToF(const SDL_Rect* r, SDL_Renderer* renderer) {
    return r ? SDL_FRect{float(r->x), float(r->y), float(r->w), float(r->h)} : WholeOutput(renderer);
}

void RecordCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, SDL_FRect destination,
                SDL_RendererFlip flip) {
    DrawCall c;
    c.texture = texture;
    if (source) c.source = *source;
    c.destination = destination;
    c.flip = flip;
    // Tint, alpha and blend mode live on the texture and a later draw may change them, so they are
    // copied at the moment of the call.
    SDL_GetTextureColorMod(texture, &c.r, &c.g, &c.b);
    SDL_GetTextureAlphaMod(texture, &c.a);
    SDL_GetTextureBlendMode(texture, &c.blend);
    DrawRecorder::Add(renderer, c);
}

// A clear takes this path too, but Replay then uses only its colour, not the rectangle or blend
// mode.
void RecordFill(SDL_Renderer* renderer, SDL_FRect destination, bool clear) {
    DrawCall c;
    c.clear = clear;
    c.destination = destination;
    SDL_GetRenderDrawColor(renderer, &c.r, &c.g, &c.b, &c.a);
    SDL_GetRenderDrawBlendMode(renderer, &c.blend);
    DrawRecorder::Add(renderer, c);
}

} // namespace

void DrawRecorder::Start() {
    g_calls.clear();
    g_recording = true;
}

std::vector<DrawCall> DrawRecorder::Stop() {
    g_recording = false;
    return std::move(g_calls);
}

bool DrawRecorder::Recording() {
    return g_recording;
}

void DrawRecorder::Add(SDL_Renderer* renderer, DrawCall call) {
    if (!g_recording || SDL_GetRenderTarget(renderer) != nullptr) return;
    // With clipping off the clip stays empty, which Replay turns back into null.
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        call.clip = clip;
    }
    g_calls.push_back(call);
}

void DrawRecorder::Replay(SDL_Renderer* renderer, const std::vector<DrawCall>& calls) {
    for (const DrawCall& c : calls) {
        // Set for each call, null included, or a call without a clip would inherit the one before
        // it.
        SDL_RenderSetClipRect(renderer, c.clip ? &*c.clip : nullptr);
        if (c.clear) {
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderClear(renderer);
        } else if (!c.texture) {
            SDL_SetRenderDrawBlendMode(renderer, c.blend);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer, &c.destination);
        } else {
            // The list only points to its textures, so they must still exist here, and these
            // settings stay on them afterwards.
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(c.texture, c.a);
            const SDL_Rect* source = c.source ? &*c.source : nullptr;
            if (c.flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(renderer, c.texture, source, &c.destination);
            else
                SDL_RenderCopyExF(renderer, c.texture, source, &c.destination, 0.0, nullptr, c.flip);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderPresent(renderer);
}

} // namespace GameBench

// The program's own definitions come before libSDL2's: each records, then calls SDL's.
extern "C" {
int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d) {
    // The static is filled on the first call, so later draws skip the symbol lookup.
    static auto real =
        GameBench::Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*)>(
            "SDL_RenderCopy");
    if (GameBench::g_recording) GameBench::RecordCopy(r, t, s, GameBench::ToF(d, r), SDL_FLIP_NONE);
    return real(r, t, s, d);
}
int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d) {
    static auto real =
        GameBench::Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*)>(
            "SDL_RenderCopyF");
    if (GameBench::g_recording)
        GameBench::RecordCopy(r, t, s, d ? *d : GameBench::WholeOutput(r), SDL_FLIP_NONE);
    return real(r, t, s, d);
}
int SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d, double angle,
                      const SDL_FPoint* center, SDL_RendererFlip flip) {
    static auto real =
        GameBench::Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double,
                                const SDL_FPoint*, SDL_RendererFlip)>("SDL_RenderCopyExF");
    if (GameBench::g_recording) GameBench::RecordCopy(r, t, s, d ? *d : GameBench::WholeOutput(r), flip);
    return real(r, t, s, d, angle, center, flip);
}
int SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* rect) {
    static auto real = GameBench::Real<int (*)(SDL_Renderer*, const SDL_FRect*)>("SDL_RenderFillRectF");
    if (GameBench::g_recording) GameBench::RecordFill(r, rect ? *rect : GameBench::WholeOutput(r), false);
    return real(r, rect);
}
int SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* rect) {
    static auto real = GameBench::Real<int (*)(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderFillRect");
    // Stored as floats, so Replay issues it through SDL_RenderFillRectF.
    if (GameBench::g_recording) GameBench::RecordFill(r, GameBench::ToF(rect, r), false);
    return real(r, rect);
}
int SDL_RenderClear(SDL_Renderer* r) {
    static auto real = GameBench::Real<int (*)(SDL_Renderer*)>("SDL_RenderClear");
    if (GameBench::g_recording) GameBench::RecordFill(r, GameBench::WholeOutput(r), true);
    return real(r);
}
}
