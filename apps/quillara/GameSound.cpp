// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSound.h"

#include "Engine/Framework/Framework.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Framework/Sound/SoundComponent.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Game/Extension/SoundUtility.h"
#include "StartupAssets.h"

namespace Quillara {

// Gives the sound service a byte source, applies the stored sound settings, opens the device and
// then hooks up the press sounds. The source is called later, for each path requested, and holds
// references to the resource service and the start-up assets, so both must live as long as it can
// be called.
void GameSound::Open(Engine::Framework::Framework& framework, const StartupAssets& startup,
                     bool startupIsCurrent, bool headless,
                     const Engine::Storage::PreferenceStore& preferences) {
    using Engine::Framework::Sound::SoundComponent;
    auto& sound = framework.Sound();
    auto& resources = framework.Resource();
    sound.SetByteSource(
        [&resources, &startup, startupIsCurrent](const std::string& path,
                                                 std::string& error) -> std::optional<SoundComponent::Bytes> {
            // Checked per request: a sound asked for before initialisation reads the start-up
            // assets, a later one goes through the service unless `startupIsCurrent` is set.
            if (startupIsCurrent || !resources.Initialized()) {
                auto bytes = startup.Read(path, error);
                if (!bytes) return std::nullopt;
                return *bytes;
            }
            auto asset = resources.LoadAssetNow(path, error);
            if (!asset) return std::nullopt;
            auto bytes = asset->Bytes();
            return SoundComponent::Bytes(bytes.begin(), bytes.end());
        });
    sound.Apply(Engine::Framework::Sound::SoundSettings::Load(preferences));
    sound.Open(headless);
    Game::Extension::SoundUtility::PlayOnPresses();
}

} // namespace Quillara
