// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a package is initialised: one parameter set per play mode.
#include <memory>
#include <string>
#include <variant>

#include "Engine/Assets/PackageServices.h"

namespace Engine::Assets {

enum class EPlayMode { EditorSimulateMode = 0, OfflinePlayMode = 1, HostPlayMode = 2, WebPlayMode = 3 };

// Assets straight from the project folder, through a manifest built on the fly.
struct EditorSimulateModeParameters {
    std::string SimulateManifestFilePath;
};

// Every file inside the application (the built-in folder).
struct OfflinePlayModeParameters {};

// Files from an asset server, kept in the local cache; built-in files are used where present.
struct HostPlayModeParameters {
    std::shared_ptr<IBuildinQueryServices> BuildinQueryServices;
    std::shared_ptr<IDecryptionServices> DecryptionServices; // none: bundle files are plain
    std::shared_ptr<IRemoteServices> RemoteServices;
};

// Like the host mode, for a build whose bundle files carry no leading bytes.
struct WebPlayModeParameters {
    std::shared_ptr<IBuildinQueryServices> BuildinQueryServices;
    std::shared_ptr<IDecryptionServices> DecryptionServices;
    std::shared_ptr<IRemoteServices> RemoteServices;
};

using InitializeParameters = std::variant<EditorSimulateModeParameters, OfflinePlayModeParameters,
                                          HostPlayModeParameters, WebPlayModeParameters>;

} // namespace Engine::Assets
