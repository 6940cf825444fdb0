// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings pop-up: the music's and the effects' volumes (sliders that glide to where they are
// pressed or stepped with the arrow keys), mute, full screen, saving the game and going back to
// the main menu without saving, and the language (at once, every screen; remembered in the
// preferences as it is chosen). A choice takes effect at once; the sound choices reach the
// preferences when the pop-up closes (not at every step of a slider), the full-screen switch
// with the window's place when the game ends, and both are applied at the next start.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Scene/Routine.h"
#include "Game/UI/UILogic/BaseUILogic.h"

namespace Engine::UI {
class Label;
class Slider;
class Toggle;
} // namespace Engine::UI

namespace Game::UI {

class SettingUIForm : public BaseUILogic {
  public:
    static constexpr const char* TypeName = "SettingUIForm";
    // How long a slider takes to glide to a pressed or stepped value.
    static constexpr float SlideTime = 0.15f;

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // The keyboard starts on the music's volume (Left and Right move it).
    Engine::UI::Selectable* PreferredControl() const override;

    void SaveGame();
    void GoToMainMenu();

  private:
    void WireSlider(Engine::UI::Slider* slider);
    void ShowChoices();
    void ChooseSound();
    void KeepChoices();
    void ChooseLanguage(const std::string& code);

    Engine::UI::Slider* MusicVolumeSlider = nullptr;
    Engine::UI::Slider* EffectsVolumeSlider = nullptr;
    Engine::UI::Label* MusicVolumeValue = nullptr;
    Engine::UI::Label* EffectsVolumeValue = nullptr;
    Engine::UI::Toggle* MuteToggle = nullptr;
    Engine::UI::Toggle* FullscreenToggle = nullptr;
    // "Language_<code>" of the layout, with its code.
    std::vector<std::pair<std::string, Engine::UI::Toggle*>> LanguageToggles;
    bool m_changed = false;
};

} // namespace Game::UI
