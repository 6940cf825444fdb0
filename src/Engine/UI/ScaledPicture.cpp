#include "Engine/UI/ScaledPicture.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "Engine/UI/RenderTargets.h"

namespace Engine::UI {
namespace {

// Read once, when the copy is made; a picture that cannot be read back counts as not opaque.
bool AllOpaque(SDL_Renderer* renderer, int w, int h) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0)
        return false;
    return std::all_of(pixels.begin(), pixels.end(), [](Uint32 p) { return (p >> 24) == 0xff; });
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
    m_opaque = AllOpaque(renderer, key.w, key.h);
    SDL_SetRenderTarget(renderer, previous);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    m_texture = copy;
    m_renderer = renderer;
    m_generation = RenderTargets::Generation(renderer);
    m_key = key;
    return m_texture;
}

} // namespace Engine::UI
