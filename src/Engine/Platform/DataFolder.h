// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's data folder: settings.db, preferences.db, F12 screenshots. A folder given on the
// command line (--data-dir) wins and is created when missing; otherwise SDL's per-user
// preference path for the game. Paths end with '/'.
#include <optional>
#include <string>

namespace Engine::Platform {

class DataFolder {
  public:
    // nullopt when no folder can be had or made; `error` then says in plain words, for the
    // player, which folder cannot be used and why.
    static std::optional<std::string> Resolve(const std::string& override, std::string* error = nullptr);
};

} // namespace Engine::Platform
