// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Extension/AssetUtility.h"

namespace Game::Extension {

// Joins a fixed folder, the base name and the shared extension into one address; the name goes in
// as it is, so one that already ends in the extension carries it twice.
std::string AssetUtility::GetUIFormAsset(std::string_view uiFormName) {
    return "Assets/Game/UI/UIForm/" + std::string(uiFormName) + std::string(TemplateExtension);
}

std::string AssetUtility::GetEntityAsset(std::string_view entityName) {
    return "Assets/Game/Entity/" + std::string(entityName) + std::string(TemplateExtension);
}

std::string AssetUtility::GetSceneAsset(std::string_view sceneName) {
    return "Assets/Game/Scene/" + std::string(sceneName) + std::string(TemplateExtension);
}

} // namespace Game::Extension
