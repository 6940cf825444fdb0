// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <map>
#include <utility>

#include "Engine/Core/Log.h"

namespace Engine::UI {

namespace {

// Turns sprite names into textures through a replaceable resolver, which starts as LoadFile.
// LoadFile keeps one texture per renderer and name in this cache, since an SDL texture only works
// with the renderer that made it. The cache does not free them by itself: ClearSpriteCache
// destroys them, while ForgetSprites just drops the entries.
struct Cache {
    std::map<std::pair<SDL_Renderer*, std::string>, SDL_Texture*> textures;
    ~Cache() = default; // textures die with their renderer at exit
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

Sprite LoadFile(SDL_Renderer* renderer, const std::string& name) {
    auto& map = TheCache().textures;
    const auto key = std::make_pair(renderer, name);
    auto it = map.find(key);
    SDL_Texture* tex = nullptr;
    if (it != map.end()) {
        tex = it->second;
    } else {
        tex = IMG_LoadTexture(renderer, name.c_str());
        if (!tex) Log::Error("sprite " + name + ": " + IMG_GetError());
        // A failed load is stored as null, so the file is tried and the error logged once.
        map.emplace(key, tex);
    }
    Sprite s;
    if (!tex) return s;
    s.texture = tex;
    SDL_QueryTexture(tex, nullptr, nullptr, &s.w, &s.h);
    return s;
}

SpriteResolver& Resolver() {
    static SpriteResolver resolver = LoadFile;
    return resolver;
}

} // namespace

void SetSpriteResolver(SpriteResolver resolver) {
    // An empty resolver brings the default back.
    Resolver() = resolver ? std::move(resolver) : LoadFile;
}

Sprite ResolveSprite(SDL_Renderer* renderer, const std::string& name) {
    if (name.empty() || !renderer) return {};
    return Resolver()(renderer, name);
}

// SDL frees a renderer's textures along with it, so destroying them here as well would free them
// twice.
void ForgetSprites(SDL_Renderer* renderer) {
    auto& map = TheCache().textures;
    for (auto it = map.begin(); it != map.end();)
        it = it->first.first == renderer ? map.erase(it) : std::next(it);
}

void ClearSpriteCache() {
    for (auto& [key, tex] : TheCache().textures)
        if (tex) SDL_DestroyTexture(tex);
    TheCache().textures.clear();
}

} // namespace Engine::UI
