// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's folders. A folder given on the command line (--data-dir) holds everything and is
// created when missing. Otherwise each kind of file goes where the XDG base directory rules put
// it: the save in $XDG_DATA_HOME/quillara/, preferences in $XDG_CONFIG_HOME/quillara/, the download cache in
// $XDG_CACHE_HOME/quillara/, the log in $XDG_STATE_HOME/quillara/ and F12 screenshots in <pictures
// folder>/Quillara/ (the pictures folder of xdg-user-dirs when one is set). A relative XDG_* value is
// ignored, as the rules say. Paths end with '/'.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Phrase.h"

namespace Engine::Platform {

// Where each kind of the player's files lives.
struct PlayerFolders {
    std::string Data;        // settings.db, quillara.lock
    std::string Config;      // preferences.db
    std::string Cache;       // downloaded packages
    std::string State;       // quillara.log and its older runs
    std::string Screenshots; // F12 screenshots; created when the first one is taken
    // Where earlier versions kept all of these ($XDG_DATA_HOME/Quillara/Quillara/), whose files
    // move to the folders above; empty with --data-dir.
    std::string Earlier;

    // Every kind in one folder: --data-dir, and the layout of earlier versions.
    static PlayerFolders AllIn(const std::string& folder) {
        return {folder, folder, folder, folder, folder, {}};
    }
};

class DataFolder {
  public:
    // The value of an environment variable, or nullopt when it is not set.
    using Environment = std::function<std::optional<std::string>(const char* name)>;
    static Environment ProcessEnvironment();

    // The save's folder: `override` when given, else the XDG data folder. nullopt when no folder
    // can be had, made or written; `error` then says in plain words, for the player, which
    // folder cannot be used and why.
    static std::optional<std::string> Resolve(const std::string& override, std::string* error = nullptr);

    // Every folder. A folder of the XDG layout other than the save's that cannot be made or
    // written falls back to the save's folder, with a line in `notes` saying so. `shown` gets the
    // error as the phrases it is made of, to be shown in the player's language.
    static std::optional<PlayerFolders> ResolveAll(const std::string& override, const Environment& env,
                                                   std::string& error, std::vector<std::string>& notes,
                                                   std::vector<Core::Phrase>* shown = nullptr);

    // The pictures folder xdg-user-dirs names (user-dirs.dirs, then XDG_PICTURES_DIR), or empty
    // when none is set or it is the home folder itself.
    static std::string PicturesFolder(const Environment& env);
};

} // namespace Engine::Platform
