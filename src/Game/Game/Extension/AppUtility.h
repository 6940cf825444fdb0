#pragma once
// What the launch scene needs of the application before the game's framework services are
// looked up: the device's preferences, the system browser, quitting.
#include <optional>
#include <string>
#include <string_view>

namespace Game::Extension {

class AppUtility {
  public:
    static bool HasPreference(std::string_view key);
    static void SetPreferenceInt(std::string_view key, int value);
    // Makes the preferences reach the device at once.
    static void SavePreferences();
    // Hands an address to the system's browser; false when it could not.
    static bool OpenURL(const std::string& address);
    static void Quit();
};

} // namespace Game::Extension
