#include "Engine/Render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine::Render {

Texture::Texture(SDL_Texture* texture, int width, int height)
    : m_texture(texture), m_width(width), m_height(height) {}

Texture::~Texture() {
    if (m_texture) SDL_DestroyTexture(m_texture);
}

std::unique_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                              std::string* error) {
    if (!renderer || !surface) {
        if (error) *error = "no renderer or no image";
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (!t) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_unique<Texture>(t, surface->w, surface->h);
}

std::unique_ptr<Texture> Texture::FromImageBytes(SDL_Renderer* renderer, const void* data, std::size_t size,
                                                 std::string* error) {
    if (!data || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        if (error) *error = "empty or oversized image data";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        if (error) *error = std::string("cannot decode the image: ") + IMG_GetError();
        return nullptr;
    }
    auto texture = FromSurface(renderer, surface, error);
    SDL_FreeSurface(surface);
    return texture;
}

} // namespace Engine::Render
