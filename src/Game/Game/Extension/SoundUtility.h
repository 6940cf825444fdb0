// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sounds and music by name, played through the framework's sound service (silent when
// no framework is attached or no device is open). Only the view plays: screens, the house and
// the procedures call here when they show what happened; the rules never do.
#include <string>

namespace Engine::Framework::Sound {
class SoundComponent;
struct SoundSettings;
} // namespace Engine::Framework::Sound

namespace Game::Extension {

enum class UISoundId : int {
    Click = 1, // any button or toggle pressed
    Confirm,   // a confirmation's 确认, a save that succeeded
    Refusal,   // an action the rules refused
    CoinsSpent,
    CoinsEarned,
    WeekPassed,
    CellOpened,  // a cell of the sweep board
    ColonyFound, // a prize on the sweep board
    TripEnded,
};

enum class MusicId { House, Menu };

class SoundUtility {
  public:
    // The asset address of a sound; null for an id the game has no sound for.
    static const char* AssetOf(UISoundId id);
    static const char* AssetOf(MusicId id);

    static void Play(UISoundId id);
    static void PlayMusic(MusicId id);

    // The sound service of the attached framework, or null.
    static Engine::Framework::Sound::SoundComponent* Service();
    // The player's choices: Apply takes effect at once, Keep writes what is applied into the
    // preferences (for the next start).
    static Engine::Framework::Sound::SoundSettings Settings();
    static void Apply(const Engine::Framework::Sound::SoundSettings& settings);
    static void Keep();

    // Every control's press plays Click, or the sound its `pressCue` names.
    static void PlayOnPresses();
};

} // namespace Game::Extension
