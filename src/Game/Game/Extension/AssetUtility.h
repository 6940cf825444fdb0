// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asset addresses of the game's forms and house entities, built from their base names.
#include <string>
#include <string_view>

namespace Game::Extension {

class AssetUtility {
  public:
    static constexpr std::string_view TemplateExtension = ".qobj";

    // "DialogUI" -> "Assets/Game/UI/UIForm/DialogUI.qobj"
    static std::string GetUIFormAsset(std::string_view uiFormName);
    // "cabinet" -> "Assets/Game/Entity/cabinet.qobj"
    static std::string GetEntityAsset(std::string_view entityName);
    // "Game" -> "Assets/Game/Scene/Game.qobj"
    static std::string GetSceneAsset(std::string_view sceneName);
};

} // namespace Game::Extension
