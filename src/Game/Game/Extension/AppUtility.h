// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game needs of the application outside the framework's services: the framework itself
// (the game scene's entry looks its services up there), the device's preferences, the system
// browser and quitting. The application's start-up attaches the framework and the preferences.
#include <string>
#include <string_view>

namespace Engine::Framework {
class Framework;
}
namespace Engine::Storage {
class PreferenceStore;
}

namespace Game::Extension {

class AppUtility {
  public:
    static void Attach(Engine::Framework::Framework* framework,
                       Engine::Storage::PreferenceStore* preferences);
    static Engine::Framework::Framework* Framework();

    // The device's preferences, or null before they are attached.
    static Engine::Storage::PreferenceStore* Preferences();
    static bool HasPreference(std::string_view key);
    static void SetPreferenceInt(std::string_view key, int value);
    // Makes the preferences reach the device at once.
    static void SavePreferences();
    // Hands an address to the system's browser through the engine; false when refused.
    static bool OpenURL(const std::string& address);
    // The window's full-screen switch (a hidden window is never full screen).
    static bool Fullscreen();
    static void SetFullscreen(bool on);
    // Ends the application at the end of this frame, without saving.
    static void Quit();
};

} // namespace Game::Extension
