// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/Utils/Runtime/Extension/Resource/BuildinFileManifest.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Common::Resource {

// Turns a JSON asset in the root's Resources folder into a list of bundle entries. Load reads the
// whole file as bytes and hands the text to Parse, which does the decoding.
std::optional<BuildinFileManifest> BuildinFileManifest::Load(const std::string& buildinRoot) {
    std::ifstream in(std::filesystem::path(buildinRoot) / "Resources" / (std::string(AssetName) + ".json"),
                     std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

std::optional<BuildinFileManifest> BuildinFileManifest::Parse(const std::string& text) {
    try {
        auto j = nlohmann::json::parse(text);
        BuildinFileManifest m;
        // An absent key or a value that is not a string throws, so one bad entry discards the
        // whole list; an empty array still gives a manifest.
        for (const auto& e : j.at("BuildinFiles"))
            m.BuildinFiles.push_back({e.at("PackageName").get<std::string>(),
                                      e.at("FileName").get<std::string>(),
                                      e.at("FileCRC32").get<std::string>()});
        return m;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace Common::Resource
