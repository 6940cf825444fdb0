// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds a package from a project's Assets/ folder: one bundle per folder (and one per scene),
// each bundle file named after its bundle and the CRC of its stored bytes, with the manifest and
// version file beside them. The packer tool and the editor simulation both use it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/PackageManifest.h"

namespace Engine::Assets {

struct SourceAsset {
    std::string AssetPath;  // "Assets/Game/UI/MainUIForm.prefab"
    std::string SourcePath; // the file on disk
    std::string AssetType;
    std::string BundleName;
};

struct PackageBuildOptions {
    std::string PackageName = "DefaultPackage";
    std::string PackageVersion;         // empty: derived from the content
    std::string ProjectFolder;          // the folder that holds Assets/
    std::uint32_t LeadingBytes = 0;     // 32 for bundles opened with a file offset
    std::optional<std::uint8_t> XorKey; // scramble every stored byte with this key
};

struct BuiltPackage {
    PackageManifest Manifest;
    std::map<std::string, std::vector<std::uint8_t>> Files; // bundle file name -> stored bytes
};

class PackageBuilder {
  public:
    // Every file under ProjectFolder/Assets (hidden files and .meta skipped), in path order.
    static std::vector<SourceAsset> ScanAssets(const std::string& projectFolder, std::string& error);
    static std::optional<BuiltPackage> Build(const PackageBuildOptions& options, std::string& error);
    // Writes the bundles, "<package>_<version>.manifest" and "<package>.version" into folder.
    static bool WriteTo(const BuiltPackage& package, const std::string& folder, std::string& error);

    // A manifest for loading straight from the project's files, written to outFolder; returns its path.
    static std::optional<std::string> SimulateBuild(const std::string& projectFolder,
                                                    const std::string& packageName,
                                                    const std::string& outFolder, std::string& error);

    static std::string AssetTypeOf(const std::string& assetPath);
    static std::string BundleNameOf(const std::string& assetPath);
};

} // namespace Engine::Assets
