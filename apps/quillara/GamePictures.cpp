// SPDX-License-Identifier: GPL-3.0-or-later
#include "GamePictures.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>

#include "Engine/Render/TextureCache.h"
#include "Engine/UI/Sprite.h"
#include "Game/UI/UILogic/ScreenPictures.h"

namespace Quillara {

namespace {
// Supplies the renderer's texture cache with picture bytes and answers the UI's sprite lookups
// from that cache. DecodeEarly can start decoding on other threads first; the constructor hands
// those results to the cache, then installs a byte source for other pictures, the sprite resolver
// and the screen preparer. The callbacks refer to this object or to the start-up assets, so both
// must outlive their use; the destructor takes them out again.
void CopyRegion(const Engine::Render::Texture::Region& region, int (&into)[4]) {
    into[0] = region.x;
    into[1] = region.y;
    into[2] = region.w;
    into[3] = region.h;
}
} // namespace

const std::vector<std::string>& GamePictures::EarlyPictures() {
    static const std::vector<std::string> paths{"Assets/Game/Art/menu_backdrop.qoi"};
    return paths;
}

const std::vector<std::string>& GamePictures::FirstScreenPictures() {
    static const std::vector<std::string> paths{
        "Assets/Game/Art/progress_track.png", "Assets/Game/Art/progress_fill.png",
        "Assets/Game/Art/icon_ant.png", "Assets/Game/Art/button.png", "Assets/Game/Art/button_grey.png"};
    return paths;
}

GamePictures::Early GamePictures::DecodeEarly(const StartupAssets& startup) {
    // A failure is not told here: the picture is read again the usual way, which logs it.
    const auto read = [&startup](const std::string& path) {
        std::string error;
        return startup.Read(path, error);
    };
    Early early;
    for (const std::string& path : EarlyPictures()) {
        try {
            // Each task owns its copy of the path and of the reader, but the reader still refers
            // to `startup`, which therefore has to stay alive until the decoding ends.
            early.full.push_back(
                {path, Engine::Render::DecodeAhead::Start([read, path] { return read(path); })});
        } catch (const std::system_error&) {
            // No thread to spare: the picture is read when it is first drawn.
        }
    }
    try {
        early.small = std::make_unique<Engine::Render::ImageBatch>(FirstScreenPictures(), read);
    } catch (const std::system_error&) {
        // As above.
    }
    return early;
}

GamePictures::GamePictures(Engine::Render::TextureCache& textures, const StartupAssets& startup,
                           Ready resourcesReady, ResourceLoad load, bool startupIsCurrent, Early early)
    : m_textures(textures) {
    for (EarlyPicture& picture : early.full)
        textures.Expect(picture.path, std::move(picture.ahead));
    // The batch is null when its thread could not start or when the caller passed no early
    // pictures.
    textures.Expect(std::move(early.small));
    textures.MakeRoomForExpected();
    textures.SetByteSource(
        [&startup, startupIsCurrent, ready = std::move(resourcesReady),
         load = std::move(load)](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
            std::string error;
            StartupAssets::Bytes bytes =
                !startupIsCurrent && ready() ? load(path, error) : startup.Read(path, error);
            if (!bytes) return std::nullopt; // the cache logs the failure once
            return *bytes;
        });
    Engine::UI::SetSpriteResolver([this](SDL_Renderer* renderer, const std::string& name) {
        Engine::UI::Sprite sprite;
        // An SDL texture works only with the renderer that created it, so another renderer gets
        // the empty sprite.
        if (renderer != m_textures.Renderer()) return sprite;
        if (auto* texture = m_textures.Get(name)) {
            sprite.texture = texture->Sdl();
            sprite.w = texture->Width();
            sprite.h = texture->Height();
            sprite.opaque = texture->Opaque();
            CopyRegion(texture->OpaqueInside(), sprite.opaqueInside);
            CopyRegion(texture->PlainInside(), sprite.plainInside);
            std::copy_n(texture->PlainColour(), 4, sprite.plainColour);
        }
        return sprite;
    });
    // The texture is ignored here; the call is made so that the cache loads the picture before it
    // is drawn.
    Game::UI::ScreenPictures::SetPreparer([this](const std::string& picture) { m_textures.Get(picture); });
}

GamePictures::~GamePictures() {
    Game::UI::ScreenPictures::SetPreparer({});
    Engine::UI::SetSpriteResolver({});
    m_textures.SetByteSource({});
}

} // namespace Quillara
