// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data asset "BuildinFileManifest" among the built-in resources: which bundle files of which
// package ship inside the application. Written by the packer, read once by StreamingAssetsHelper.
#include <optional>
#include <string>
#include <vector>

namespace Common::Resource {

class BuildinFileManifest {
  public:
    struct Element {
        std::string PackageName;
        std::string FileName;
        std::string FileCRC32;
    };
    std::vector<Element> BuildinFiles;

    static constexpr const char* AssetName = "BuildinFileManifest";
    // Reads it from the built-in resources under root; nothing when it is missing or malformed.
    static std::optional<BuildinFileManifest> Load(const std::string& buildinRoot);
    static std::optional<BuildinFileManifest> Parse(const std::string& text);
};

} // namespace Common::Resource
