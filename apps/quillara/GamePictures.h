// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game's pictures come from: the world's sprites and the UI images ask the renderer's
// texture cache, whose bytes come through the resource service once it is initialised and from the
// start-up assets before that (the consent and loading screens). One texture per picture, shared
// by sprites and images, for the run. The pictures of the screens opened from the house are
// decoded as the game is entered, before the house's first frame (see ScreenPictures).
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/ImageBatch.h"
#include "Engine/Render/TextureCache.h"
#include "StartupAssets.h"

namespace Quillara {

class GamePictures {
  public:
    // The resource service's synchronous load; none (and the reason) while it is not initialised.
    using ResourceLoad = std::function<StartupAssets::Bytes(const std::string& path, std::string& error)>;
    using Ready = std::function<bool()>;
    struct EarlyPicture {
        std::string path;
        Engine::Render::DecodeAhead ahead;
    };
    struct Early {
        std::vector<EarlyPicture> full;                    // EarlyPictures
        std::unique_ptr<Engine::Render::ImageBatch> small; // FirstScreenPictures
    };

    // The main menu's backdrop: a full-screen picture that would take its first frame milliseconds
    // to read and decode.
    static const std::vector<std::string>& EarlyPictures();
    // The small pictures the loading screen's and the main menu's first frames draw (the loading
    // bar, the menu's icon and buttons): a fraction of a millisecond each to read and decode.
    static const std::vector<std::string>& FirstScreenPictures();
    // Starts reading and decoding EarlyPictures from the start-up assets, each on a thread of its
    // own, and FirstScreenPictures on one more, while the window opens and the font is looked up.
    // Only where those are the files the resource service gives too (the built-in package, the
    // project's files), never where an update may bring other ones.
    static Early DecodeEarly(const StartupAssets& startup);

    // Where the start-up assets are the very files the resource service gives (`startupIsCurrent`:
    // the built-in package offline, the project's files in the editor mode) every picture is read
    // from them, since the service would open the same bundles a second time; elsewhere from the
    // service once it is initialised.
    GamePictures(Engine::Render::TextureCache& textures, const StartupAssets& startup, Ready resourcesReady,
                 ResourceLoad load, bool startupIsCurrent = false, Early early = {});
    ~GamePictures();
    GamePictures(const GamePictures&) = delete;
    GamePictures& operator=(const GamePictures&) = delete;

  private:
    Engine::Render::TextureCache& m_textures;
};

} // namespace Quillara
