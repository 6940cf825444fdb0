// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's sound choices, kept in the device's preferences: the music's and the effects'
// volumes (0 silent to 100 full) and a mute switch over both. What the store holds is outside
// data: a missing or unreadable entry gives the default, a volume out of range is clamped.
#include "Engine/Storage/PreferenceStore.h"

namespace Engine::Framework::Sound {

struct SoundSettings {
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* EffectsVolumeKey = "EffectsVolume";
    static constexpr const char* MuteKey = "Mute";
    static constexpr int MaxVolume = 100;

    int musicVolume = 60;
    int effectsVolume = 80;
    bool mute = false;

    static SoundSettings Load(const Storage::PreferenceStore& store);
    // Sets the entries; the caller saves the store.
    void Store(Storage::PreferenceStore& store) const;
    static int ClampVolume(long long volume);

    bool operator==(const SoundSettings&) const = default;
};

} // namespace Engine::Framework::Sound
