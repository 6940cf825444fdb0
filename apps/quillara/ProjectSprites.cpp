/*
 * Answers the UI's sprite lookups from a project folder for as long as the object lives. The
 * constructor installs a resolver that loads a picture at its first use and finds it in the map
 * afterwards; the destructor takes the resolver out before it destroys the textures.
 */
#include "ProjectSprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include "Engine/Core/Log.h"
#include "Engine/UI/Sprite.h"

namespace Quillara {

ProjectSprites::ProjectSprites(std::filesystem::path folder) : m_folder(std::move(folder)) {
    Engine::UI::SetSpriteResolver([this](SDL_Renderer* renderer, const std::string& name) {
        Engine::UI::Sprite sprite;
        // Addresses come from layouts: only relative ones inside the project folder are read.
        if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return sprite;
        auto key = std::make_pair(renderer, name);
        auto it = m_textures.find(key);
        if (it == m_textures.end()) {
            SDL_Texture* texture = IMG_LoadTexture(renderer, (m_folder / name).string().c_str());
            if (!texture) Engine::Log::Error("sprite " + name + ": " + IMG_GetError());
            // A failed load is kept as a null texture, so a missing file is logged once and not
            // tried again at each lookup.
            it = m_textures.emplace(key, texture).first;
        }
        if (!it->second) return sprite;
        sprite.texture = it->second;
        SDL_QueryTexture(it->second, nullptr, nullptr, &sprite.w, &sprite.h);
        return sprite;
    });
}

ProjectSprites::~ProjectSprites() {
    Engine::UI::SetSpriteResolver({});
    for (auto& [key, texture] : m_textures)
        if (texture) SDL_DestroyTexture(texture);
}

} // namespace Quillara
