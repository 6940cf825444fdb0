// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the form and entity services share about the templates they load: how a loaded asset
// becomes an object tree, and the name its object gets ("Assets/Game/UI/UIForm/DialogUI.qobj"
// -> "DialogUI").
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Framework/Resource/IResourceManager.h"
#include "Engine/Scene/TemplateResult.h"

namespace Engine::Framework::Resource {

using TemplateDecoder = std::function<::Engine::Scene::TemplateResult(const Asset&)>;

// The default decoder: the asset's text parsed as an object template.
::Engine::Scene::TemplateResult DecodeTemplate(const Asset& asset);

// The file name without folders and without its last extension.
std::string AssetBaseName(std::string_view assetName);

} // namespace Engine::Framework::Resource
