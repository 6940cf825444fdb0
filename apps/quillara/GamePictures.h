#pragma once
// Where the game's pictures come from: the world's sprites and the UI images ask the renderer's
// texture cache, whose bytes come through the resource service once it is initialised and from the
// start-up assets before that (the consent and loading screens). One texture per picture, shared
// by sprites and images, for the run.
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Render/DecodedPicture.h"
#include "StartupAssets.h"

namespace Engine::Render {
class TextureCache;
}

namespace Quillara {

class GamePictures {
  public:
    // The resource service's synchronous load; none (and the reason) while it is not initialised.
    using ResourceLoad = std::function<StartupAssets::Bytes(const std::string& path, std::string& error)>;
    using Ready = std::function<bool()>;
    using Early =
        std::vector<std::pair<std::string, std::future<std::optional<Engine::Render::DecodedPicture>>>>;

    // The main menu's backdrop: a full-screen picture that would take its first frame milliseconds
    // to read and decode.
    static const std::vector<std::string>& EarlyPictures();
    // Starts reading and decoding EarlyPictures from the start-up assets, each on a thread of its
    // own, while the window opens and the loading screen shows. Only where those are the files the
    // resource service gives too (the built-in package, the project's files), never where an
    // update may bring other ones.
    static Early DecodeEarly(const StartupAssets& startup);

    GamePictures(Engine::Render::TextureCache& textures, const StartupAssets& startup, Ready resourcesReady,
                 ResourceLoad load, Early early = {});
    ~GamePictures();
    GamePictures(const GamePictures&) = delete;
    GamePictures& operator=(const GamePictures&) = delete;

  private:
    Engine::Render::TextureCache& m_textures;
};

} // namespace Quillara
