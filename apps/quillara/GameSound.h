// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Connects the framework's sound service to the game's assets and the player's choices, opens
// the device (see SoundComponent::Open for headless runs) and makes every press click.
namespace Engine::Framework {
class Framework;
}
namespace Engine::Storage {
class PreferenceStore;
}

namespace Quillara {

class StartupAssets;

class GameSound {
  public:
    // Sounds come from the start-up assets where those are the files the resource service gives
    // (`startupIsCurrent`) or while it is not initialised (the consent screen's button), else
    // through the service.
    static void Open(Engine::Framework::Framework& framework, const StartupAssets& startup,
                     bool startupIsCurrent, bool headless,
                     const Engine::Storage::PreferenceStore& preferences);
};

} // namespace Quillara
