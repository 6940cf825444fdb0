#include "GamePictures.h"

#include <SDL.h>

#include <system_error>

#include "Engine/Render/TextureCache.h"
#include "Engine/UI/Sprite.h"

namespace Quillara {

const std::vector<std::string>& GamePictures::EarlyPictures() {
    static const std::vector<std::string> paths{"Assets/Game/Art/menu_backdrop.qoi"};
    return paths;
}

GamePictures::Early GamePictures::DecodeEarly(const StartupAssets& startup) {
    Early early;
    for (const std::string& path : EarlyPictures()) {
        auto decode = [&startup, path]() -> std::optional<Engine::Render::DecodedPicture> {
            std::string error;
            StartupAssets::Bytes bytes = startup.Read(path, error);
            if (!bytes) return std::nullopt;
            return Engine::Render::DecodedPicture::FromBytes(bytes->data(), bytes->size());
        };
        try {
            early.emplace_back(path, std::async(std::launch::async, std::move(decode)));
        } catch (const std::system_error&) {
            // No thread to spare: the picture is read when it is first drawn.
        }
    }
    return early;
}

GamePictures::GamePictures(Engine::Render::TextureCache& textures, const StartupAssets& startup,
                           Ready resourcesReady, ResourceLoad load, Early early)
    : m_textures(textures) {
    for (auto& [path, decoding] : early)
        textures.Expect(path, std::move(decoding));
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
