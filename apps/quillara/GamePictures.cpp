#include "GamePictures.h"

#include <SDL.h>

#include "Engine/Render/TextureCache.h"
#include "Engine/UI/Sprite.h"

namespace Quillara {

GamePictures::GamePictures(Engine::Render::TextureCache& textures, const StartupAssets& startup,
                           Ready resourcesReady, ResourceLoad load)
    : m_textures(textures) {
    textures.SetByteSource([&startup, ready = std::move(resourcesReady), load = std::move(load)](
                               const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
        std::string error;
        StartupAssets::Bytes bytes = ready() ? load(path, error) : startup.Read(path, error);
        if (!bytes) return std::nullopt; // the cache logs the failure once
        return *bytes;
    });
    Engine::UI::SetSpriteResolver([this](SDL_Renderer* renderer, const std::string& name) {
        Engine::UI::Sprite sprite;
        if (renderer != m_textures.Renderer()) return sprite;
        if (auto* texture = m_textures.Get(name)) {
            sprite.texture = texture->Sdl();
            sprite.w = texture->Width();
            sprite.h = texture->Height();
            sprite.opaque = texture->Opaque();
        }
        return sprite;
    });
}

GamePictures::~GamePictures() {
    Engine::UI::SetSpriteResolver({});
    m_textures.SetByteSource({});
}

} // namespace Quillara
