// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the package files lie among the application's built-in files.
#include "Engine/Assets/AssetSystem.h"

namespace Common::Resource {

struct StreamingAssetsDefine {
    static constexpr const char* RootFolderName = Engine::Assets::AssetSystem::DefaultBuildinFolderName;
};

} // namespace Common::Resource
