#include "Engine/UI/ScaledPicture.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "Engine/UI/RenderTargets.h"

namespace Engine::UI {
namespace {

// The copy's pixels, read once when it is made; empty when they cannot be read back (nothing is
// then taken as opaque).
std::vector<Uint32> ReadBack(SDL_Renderer* renderer, int w, int h) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0)
        return {};
    return pixels;
}

// The opaque rectangle around the centre: the opaque run of the centre row, grown up and down
// while whole rows of that run stay opaque. A nine-slice panel's translucency lies in its
// borders, so this is the panel less its borders (or more of it).
ScaledPicture::Area OpaqueAroundCentre(const std::vector<Uint32>& pixels, int w, int h) {
    auto opaque = [&](int x, int y) { return (pixels[static_cast<std::size_t>(y) * w + x] >> 24) == 0xff; };
    const int cx = w / 2, cy = h / 2;
    if (pixels.empty() || !opaque(cx, cy)) return {};
    int x0 = cx, x1 = cx + 1;
    while (x0 > 0 && opaque(x0 - 1, cy))
        --x0;
    while (x1 < w && opaque(x1, cy))
        ++x1;
    auto rowOpaque = [&](int y) {
        for (int x = x0; x < x1; ++x)
            if (!opaque(x, y)) return false;
        return true;
    };
    int y0 = cy, y1 = cy + 1;
    while (y0 > 0 && rowOpaque(y0 - 1))
        --y0;
    while (y1 < h && rowOpaque(y1))
        ++y1;
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

ScaledPicture::~ScaledPicture() {
    Release();
}

void ScaledPicture::Release() {
    if (m_texture && RenderTargets::Generation(m_renderer) == m_generation) SDL_DestroyTexture(m_texture);
    m_texture = nullptr;
    m_renderer = nullptr;
}

SDL_Texture* ScaledPicture::Get(SDL_Renderer* renderer, const Key& key, const Paint& paint) {
    if (m_texture && m_renderer == renderer && m_generation == RenderTargets::Generation(renderer) &&
        m_key == key)
        return m_texture;
    const bool askedBefore = m_lastAsked == key;
    m_lastAsked = key;
    if (!askedBefore) return nullptr;
    Release();
    m_opaque = false;
    m_inside = {};
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
    if (!copy) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    paint();
    const std::vector<Uint32> pixels = ReadBack(renderer, key.w, key.h);
    m_opaque = !pixels.empty() &&
               std::all_of(pixels.begin(), pixels.end(), [](Uint32 p) { return (p >> 24) == 0xff; });
    m_inside = m_opaque ? Area{0, 0, key.w, key.h} : OpaqueAroundCentre(pixels, key.w, key.h);
    SDL_SetRenderTarget(renderer, previous);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    m_texture = copy;
    m_renderer = renderer;
    m_generation = RenderTargets::Generation(renderer);
    m_key = key;
    return m_texture;
}

} // namespace Engine::UI
