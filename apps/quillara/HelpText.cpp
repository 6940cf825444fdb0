// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpText.h"

#include "Engine/Automation/LaunchOptions.h"

#ifndef QUILLARA_VERSION
// Builds the texts for the version and help options as plain strings, leaving the printing to the
// caller. The version is a macro that the build can define, and this value stands in when it does
// not. The help text puts the usage line from the launch options in front of a fixed block, so
// that line is shared while the option list is kept by hand.
#define QUILLARA_VERSION "0.0"
#endif

namespace Quillara {

const char* Version() {
    // The macro has to expand to a string literal: the returned pointer then stays valid for the
    // whole run and nobody frees it.
    return QUILLARA_VERSION;
}

std::string VersionText() {
    // Starting from a std::string makes each + a string concatenation, as two plain character
    // pointers cannot be added. With the fallback version the result is "quillara 0.0" and a
    // newline.
    return std::string("quillara ") + Version() + "\n";
}

std::string HelpText() {
    // The adjacent literals are joined into one at compile time, so a single + appends the whole
    // block. Nothing in it is computed: defaults, folders and key names are typed out, and a
    // change to any of them elsewhere must be repeated here. Paths such as $XDG_DATA_HOME are
    // printed as written, not expanded to the player's own.
    return std::string(Engine::Automation::Usage()) +
           "\n"
           "Quillara, an ant-keeping game.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR      keep the player's data in DIR (created when missing)\n"
           "  --seed N            start the random source with N\n"
           "  --headless          run without a window: offscreen, software drawing, a fixed 1/30 s step,\n"
           "                      30 frames a second (as fast as it goes when a script drives it)\n"
           "  --script FILE       play an automation script (the end-to-end tests use it)\n"
           "  --screenshots DIR   where a script's screenshots go\n"
           "  --play-mode MODE    where the assets come from: offline (the installed files, the default),\n"
           "                      host or web (downloaded from the asset server), editor (a project folder)\n"
           "  --asset-host URL    the asset server of the host and web modes (https)\n"
           "  --project-dir DIR   the folder holding Assets/, for the editor mode\n"
           "                      (default: the environment's QUILLARA_PROJECT_DIR)\n"
           "  --resource-manager M  in the editor mode, package (the default: a package simulated from\n"
           "                      the project) or editor (the project's files, names checked with their\n"
           "                      letter case, scenes loaded beside the others)\n"
           "  --log-level LEVEL   info (the default) or debug: the log file then keeps whole records\n"
           "                      of every load and save\n"
           "  --help              show this text\n"
           "  --version           print the version\n"
           "\n"
           "Keys:\n"
           "  F11                 switch between window and full screen\n"
           "  F12                 save a screenshot (into the screenshots folder below)\n"
           "  Escape              back: what the topmost screen's close button does; in the house, leave\n"
           "                      the game (asking first when progress is unsaved)\n"
           "\n"
           "Where the player's files live (an unset or relative XDG_* variable takes its default):\n"
           "  saves (settings.db)      $XDG_DATA_HOME/quillara/    (~/.local/share/quillara/)\n"
           "  preferences.db           $XDG_CONFIG_HOME/quillara/  (~/.config/quillara/)\n"
           "  downloaded packages      $XDG_CACHE_HOME/quillara/   (~/.cache/quillara/)\n"
           "  quillara.log             $XDG_STATE_HOME/quillara/   (~/.local/state/quillara/)\n"
           "  F12 screenshots          the pictures folder's Quillara/ (xdg-user-dir PICTURES),\n"
           "                           else the saves' folder\n"
           "--data-dir DIR keeps all of them in DIR. Files of earlier versions in\n"
           "~/.local/share/Quillara/Quillara/ move to these folders on the first start. One game at a\n"
           "time runs on a data folder.\n";
}

} // namespace Quillara
