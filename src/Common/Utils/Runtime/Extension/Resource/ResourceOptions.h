// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of resource loading, filled by the game's main from the command line:
//   --play-mode offline|host|web|editor   (offline when not given)
//   --asset-host URL                      (base address of the asset server; a build setting by default)
//   --project-dir DIR                     (the folder holding Assets/, for the editor modes)
// The bundle scrambling key is a build setting as well (QUILLARA_BUNDLE_XOR_KEY).
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Assets/HttpClient.h"

namespace Common::Resource {

// The play modes as the resource manager numbers them.
enum class PlayMode : int { EditorSimulate = 0, Offline = 1, Host = 2, Web = 3 };

struct ResourceOptions {
    int Mode = static_cast<int>(PlayMode::Offline);
    std::string AssetHost; // without a trailing "/"
    std::uint8_t BundleXorKey = 0;
    std::string BuildinRoot;   // the application's built-in files (StreamingAssets beside the binary)
    std::string DataFolder;    // the player's data folder; the asset cache lies in it
    std::string ProjectFolder; // holds Assets/ (editor simulation, editor manager)
    Engine::Assets::TransferLimits Limits; // of every request to the asset server

    // Defaults from the build settings and the binary's location.
    static ResourceOptions Defaults();

    // Takes one "--key value" pair; returns false for a key it does not know. A known key with a
    // bad value sets error (and leaves the options as they were).
    bool Apply(std::string_view key, std::string_view value, std::string& error);
    // Applies every known pair of argv, skipping the rest; false (and error) on a bad value.
    bool ApplyCommandLine(int argc, const char* const* argv, std::string& error);

    static bool ParsePlayMode(std::string_view text, int& mode);
};

} // namespace Common::Resource
