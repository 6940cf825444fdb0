// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Sound/SoundSettings.h"

#include <algorithm>

namespace Engine::Framework::Sound {

// Reads and writes the volumes and the mute switch through a preference store, passing each volume
// through one clamp in both directions, which works on the wide type so that a huge number becomes
// 100 rather than wrapping.
int SoundSettings::ClampVolume(long long volume) {
    return static_cast<int>(std::clamp<long long>(volume, 0, MaxVolume));
}

SoundSettings SoundSettings::Load(const Storage::PreferenceStore& store) {
    SoundSettings s;
    // The member's initial value serves as the default; a stored 150 becomes 100 and -5 becomes 0.
    s.musicVolume = ClampVolume(store.GetInt(MusicVolumeKey, s.musicVolume));
    s.effectsVolume = ClampVolume(store.GetInt(EffectsVolumeKey, s.effectsVolume));
    s.mute = store.GetInt(MuteKey, s.mute ? 1 : 0) != 0;
    return s;
}

void SoundSettings::Store(Storage::PreferenceStore& store) const {
    // Clamped again, because the fields are public and may hold anything.
    store.SetInt(MusicVolumeKey, ClampVolume(musicVolume));
    store.SetInt(EffectsVolumeKey, ClampVolume(effectsVolume));
    store.SetInt(MuteKey, mute ? 1 : 0);
}

} // namespace Engine::Framework::Sound
