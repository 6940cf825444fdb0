// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Extension/SoundUtility.h"

#include "Engine/Framework/Framework.h"
#include "Engine/Framework/Sound/SoundComponent.h"
#include "Engine/UI/Selectable.h"
#include "Game/Extension/AppUtility.h"

namespace Game::Extension {

// Maps ids to asset addresses and hands them to the sound service of the framework that AppUtility
// holds. The service is looked up on each call, so a sound asked for before the framework is
// attached is dropped, not queued. Settings live in the service: Apply changes them there, and
// Keep copies the current ones into the preferences and saves, so a new choice lasts only if Apply
// comes before Keep.
const char* SoundUtility::AssetOf(UISoundId id) {
    switch (id) {
    case UISoundId::Click:
        return "Assets/Game/Sound/click.wav";
    case UISoundId::Confirm:
        return "Assets/Game/Sound/confirm.wav";
    case UISoundId::Refusal:
        return "Assets/Game/Sound/refusal.wav";
    case UISoundId::CoinsSpent:
        return "Assets/Game/Sound/coins_spent.wav";
    case UISoundId::CoinsEarned:
        return "Assets/Game/Sound/coins_earned.wav";
    case UISoundId::WeekPassed:
        return "Assets/Game/Sound/week.wav";
    case UISoundId::CellOpened:
        return "Assets/Game/Sound/cell.wav";
    case UISoundId::ColonyFound:
        return "Assets/Game/Sound/colony_found.wav";
    case UISoundId::TripEnded:
        return "Assets/Game/Sound/trip_end.wav";
    }
    // Reached by a value outside the enum, which a cast from an integer can produce. Play tests
    // for this null and stays silent.
    return nullptr;
}

const char* SoundUtility::AssetOf(MusicId id) {
    switch (id) {
    case MusicId::House:
        return "Assets/Game/Sound/house_loop.wav";
    case MusicId::Menu:
        return "Assets/Game/Sound/menu_loop.wav";
    }
    return nullptr;
}

Engine::Framework::Sound::SoundComponent* SoundUtility::Service() {
    auto* framework = AppUtility::Framework();
    return framework ? &framework->Sound() : nullptr;
}

void SoundUtility::Play(UISoundId id) {
    const char* asset = AssetOf(id);
    if (auto* sound = Service(); sound && asset) sound->PlaySound(asset);
}

void SoundUtility::PlayMusic(MusicId id) {
    const char* asset = AssetOf(id);
    if (auto* sound = Service(); sound && asset) sound->PlayMusic(asset);
}

Engine::Framework::Sound::SoundSettings SoundUtility::Settings() {
    auto* sound = Service();
    return sound ? sound->Settings() : Engine::Framework::Sound::SoundSettings{};
}

void SoundUtility::Apply(const Engine::Framework::Sound::SoundSettings& settings) {
    if (auto* sound = Service()) sound->Apply(settings);
}

void SoundUtility::Keep() {
    auto* sound = Service();
    auto* preferences = AppUtility::Preferences();
    // Both are needed, since the service is the source of the values and the preferences are their
    // destination.
    if (!sound || !preferences) return;
    sound->Settings().Store(*preferences);
    AppUtility::SavePreferences();
}

// The observer captures nothing and finds the service at each press, so it can be set before the
// framework is attached.
void SoundUtility::PlayOnPresses() {
    Engine::UI::Selectable::SetPressObserver([](const Engine::UI::Selectable& control) {
        // Zero means the control names no sound and gets Click. A cue of 3 gives Refusal, and a
        // nonzero cue that matches no id plays nothing.
        Play(control.pressCue != 0 ? static_cast<UISoundId>(control.pressCue) : UISoundId::Click);
    });
}

} // namespace Game::Extension
