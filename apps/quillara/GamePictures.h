#pragma once
// Where the game's pictures come from: the world's sprites and the UI images ask the renderer's
// texture cache, whose bytes come through the resource service once it is initialised and from the
// start-up assets before that (the consent and loading screens). One texture per picture, shared
// by sprites and images, for the run.
#include <functional>
#include <string>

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

    GamePictures(Engine::Render::TextureCache& textures, const StartupAssets& startup, Ready resourcesReady,
                 ResourceLoad load);
    ~GamePictures();
    GamePictures(const GamePictures&) = delete;
    GamePictures& operator=(const GamePictures&) = delete;

  private:
    Engine::Render::TextureCache& m_textures;
};

} // namespace Quillara
