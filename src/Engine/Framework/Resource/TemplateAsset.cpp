// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Resource/TemplateAsset.h"

#include "Engine/Scene/TemplateLoader.h"

namespace Engine::Framework::Resource {

::Engine::Scene::TemplateResult DecodeTemplate(const Asset& asset) {
    return ::Engine::Scene::TemplateLoader().Parse(asset.Text(), asset.Name());
}

// Takes the part after the last slash, or the whole name when there is none.
std::string AssetBaseName(std::string_view assetName) {
    std::size_t slash = assetName.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? assetName : assetName.substr(slash + 1);
    std::size_t dot = file.find_last_of('.');
    // Only the last extension goes: "Form.v2.qobj" gives "Form.v2". A leading dot is no extension,
    // so ".qobj" stays whole instead of becoming empty.
    if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
    return std::string(file);
}

} // namespace Engine::Framework::Resource
