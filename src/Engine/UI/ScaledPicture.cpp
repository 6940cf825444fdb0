#include "Engine/UI/ScaledPicture.h"

#include <SDL.h>

#include "Engine/UI/RenderTargets.h"

namespace Engine::UI {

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
    SDL_SetRenderTarget(renderer, previous);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    m_texture = copy;
    m_renderer = renderer;
    m_generation = RenderTargets::Generation(renderer);
    m_key = key;
    return m_texture;
}

} // namespace Engine::UI
