// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UIForm/SettingUIForm.h"

#include <cmath>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Event/EventService.h"
#include "Engine/Framework/Language/LanguageService.h"
#include "Engine/Framework/Sound/SoundSettings.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/GoToMainMenuEventArgs.h"
#include "Game/Extension/AppUtility.h"
#include "Game/Extension/SoundUtility.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {

using Extension::SoundUtility;

// The layout's two buttons carry the names of the operations they run; every option is optional
// in the layout.
void SettingUIForm::OnInit(const UserData& userData) {
    BaseUILogic::OnInit(userData);
    if (auto* save = FindField<Engine::UI::Button>("SaveGameButton"))
        save->onClick.AddListener([this] { SaveGame(); });
    if (auto* back = FindField<Engine::UI::Button>("GoToMainMenuButton"))
        back->onClick.AddListener([this] { GoToMainMenu(); });
    MusicVolumeSlider = FindField<Engine::UI::Slider>("MusicVolumeSlider");
    EffectsVolumeSlider = FindField<Engine::UI::Slider>("EffectsVolumeSlider");
    MusicVolumeValue = FindField<Engine::UI::Label>("MusicVolumeSliderValue");
    EffectsVolumeValue = FindField<Engine::UI::Label>("EffectsVolumeSliderValue");
    MuteToggle = FindField<Engine::UI::Toggle>("MuteToggle");
    FullscreenToggle = FindField<Engine::UI::Toggle>("FullscreenToggle");
    WireSlider(MusicVolumeSlider);
    WireSlider(EffectsVolumeSlider);
    // The new value is ignored because ChooseSound reads every sound control itself.
    if (MuteToggle) MuteToggle->onValueChanged.AddListener([this](bool) { ChooseSound(); });
    if (FullscreenToggle)
        FullscreenToggle->onValueChanged.AddListener(
            [](bool on) { Extension::AppUtility::SetFullscreen(on); });
    using Engine::Framework::Language::LanguageService;
    for (const auto& language : LanguageService::Languages()) {
        auto* toggle = FindField<Engine::UI::Toggle>(("Language_" + language.code).c_str());
        // A language without a toggle in the layout is left out of LanguageToggles, so the entries
        // there are never null.
        if (!toggle) continue;
        // Each language by its own name, which no language translates.
        if (auto* text = toggle->Object()->FindChild("Text"))
            if (auto* name = text->GetComponent<Engine::UI::Label>()) name->SetText(language.name);
        // The code is copied into the listener, which outlives the loop. A toggle going off
        // carries no choice, so only the one going on counts.
        toggle->onValueChanged.AddListener([this, code = language.code](bool on) {
            if (on) ChooseLanguage(code);
        });
        LanguageToggles.emplace_back(language.code, toggle);
    }
}

void SettingUIForm::ChooseLanguage(const std::string& code) {
    using Engine::Framework::Language::LanguageService;
    auto* language = LanguageService::Current();
    // Choosing the language already in use does nothing, neither a reload nor a write to the
    // preferences.
    if (!language || language->Code() == code) return;
    std::string error;
    if (!language->Use(code, error)) {
        Engine::Log::Error("the language " + code + " cannot be used: " + error);
        // The clicked toggle is already on by now, so the toggles are set back to the language
        // still in use.
        ShowChoices();
        return;
    }
    // Reached only after the switch has worked, so a code that cannot be used is never remembered.
    // If remembering fails, the new language stays in use all the same.
    if (auto* preferences = Extension::AppUtility::Preferences();
        preferences && !LanguageService::Remember(*preferences, code))
        Engine::Log::Error("the language " + code + " could not be remembered: " + preferences->LastError());
}

// A press or an arrow key glides the slider to the value asked for; each step of the glide (and
// of a drag) is heard at once.
void SettingUIForm::WireSlider(Engine::UI::Slider* slider) {
    if (!slider) return;
    slider->onMoveRequested.AddListener([slider](float target) {
        // A new target replaces the glide under way; two glides at once would pull the slider
        // towards different values.
        slider->StopAllRoutines();
        slider->StartRoutine(Extension::UIExtension::SmoothValue(*slider, target, SlideTime));
    });
    slider->onValueChanged.AddListener([this](float) { ChooseSound(); });
}

void SettingUIForm::OnOpen(const UserData& userData) {
    BaseUILogic::OnOpen(userData);
    // Starts clean: ShowChoices sets the controls without notifying, so the flag turns true only
    // through a later sound choice.
    m_changed = false;
    ShowChoices();
}

void SettingUIForm::OnClose(bool isShutdown, const UserData& userData) {
    KeepChoices();
    BaseUILogic::OnClose(isShutdown, userData);
}

// Full screen can change behind the pop-up's back (F11).
void SettingUIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    BaseUILogic::OnUpdate(elapseSeconds, realElapseSeconds);
    // Set without notifying, as the window has already changed and the listener would only ask for
    // the same state again.
    if (FullscreenToggle && FullscreenToggle->IsOn() != Extension::AppUtility::Fullscreen())
        FullscreenToggle->SetIsOnWithoutNotify(Extension::AppUtility::Fullscreen());
}

Engine::UI::Selectable* SettingUIForm::PreferredControl() const {
    // Null when the layout has no music slider.
    return MusicVolumeSlider;
}

// Copies the state in force into the controls. All of them are set silently: a notifying music
// slider would run ChooseSound while the effects slider still showed its old value, and that old
// value would be applied over the setting.
void SettingUIForm::ShowChoices() {
    const auto settings = SoundUtility::Settings();
    // A glide still running would move the slider away again from the value set below.
    for (auto* slider : {MusicVolumeSlider, EffectsVolumeSlider})
        if (slider) slider->StopAllRoutines();
    if (MusicVolumeSlider) MusicVolumeSlider->SetValueWithoutNotify(static_cast<float>(settings.musicVolume));
    if (EffectsVolumeSlider)
        EffectsVolumeSlider->SetValueWithoutNotify(static_cast<float>(settings.effectsVolume));
    if (MusicVolumeValue) MusicVolumeValue->SetText(std::to_string(settings.musicVolume));
    if (EffectsVolumeValue) EffectsVolumeValue->SetText(std::to_string(settings.effectsVolume));
    if (MuteToggle) MuteToggle->SetIsOnWithoutNotify(settings.mute);
    if (FullscreenToggle) FullscreenToggle->SetIsOnWithoutNotify(Extension::AppUtility::Fullscreen());
    const auto* language = Engine::Framework::Language::LanguageService::Current();
    // With no current language the source language's toggle is shown as on.
    const std::string current =
        language ? language->Code() : Engine::Framework::Language::LanguageService::SourceLanguage;
    for (const auto& [code, toggle] : LanguageToggles)
        toggle->SetIsOnWithoutNotify(code == current);
}

// Builds the whole sound setting from the controls, applies it and marks it for keeping. It starts
// from the settings in force, so a control the layout lacks leaves its part unchanged.
void SettingUIForm::ChooseSound() {
    auto settings = SoundUtility::Settings();
    auto volume = [](const Engine::UI::Slider* slider, int fallback) {
        // Rounded to the nearest whole number before clamping: a slider at 42.6 gives 43, where a
        // plain cast would give 42.
        return slider ? Engine::Framework::Sound::SoundSettings::ClampVolume(std::lround(slider->Value()))
                      : fallback;
    };
    settings.musicVolume = volume(MusicVolumeSlider, settings.musicVolume);
    settings.effectsVolume = volume(EffectsVolumeSlider, settings.effectsVolume);
    if (MuteToggle) settings.mute = MuteToggle->IsOn();
    if (MusicVolumeValue) MusicVolumeValue->SetText(std::to_string(settings.musicVolume));
    if (EffectsVolumeValue) EffectsVolumeValue->SetText(std::to_string(settings.effectsVolume));
    SoundUtility::Apply(settings);
    m_changed = true;
}

// Writes the sound choices once per change: the flag is cleared first, so a close with nothing
// altered, or a second call, writes nothing.
void SettingUIForm::KeepChoices() {
    if (!m_changed) return;
    m_changed = false;
    SoundUtility::Keep();
}

void SettingUIForm::SaveGame() {
    if (auto* functions = Base::GameEntry::Function) functions->SaveFunction();
}

void SettingUIForm::GoToMainMenu() {
    // Only announces the wish to leave; SaveGame is not called on this path.
    if (auto* events = Base::GameEntry::Event)
        events->Fire(this, Game::Event::GoToMainMenuEventArgs::Creat());
}

} // namespace Game::UI
