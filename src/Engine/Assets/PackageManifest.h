// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The manifest of one package version: its bundle files (name, file name, size, CRCs) and which
// asset lies in which bundle. Stored as JSON beside the bundles ("<package>_<version>.manifest")
// and answered by the asset server, so parsing treats it as outside data: every file name is
// checked before anything is looked up or written under it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Assets {

struct BundleInfo {
    std::string BundleName;
    std::string FileName;       // a plain file name in the package folder
    std::uint64_t FileSize = 0; // of the file as stored
    std::uint32_t FileCRC = 0;  // of the file as stored (download check)
    std::uint32_t LoadCRC = 0;  // of the bundle bytes once opened (load check)
};

struct AssetInfo {
    std::string AssetPath;  // "Assets/Game/..."
    std::string AssetType;  // "Texture", "Template", "TextAsset", "Scene", "Object"
    std::string BundleName; // empty in a simulated manifest
};

// Where a manifest text comes from. Only the local project may ask for editor simulation (assets
// read straight from a folder); a manifest from a server, the cache or the built-in files that asks
// for it is refused, since its root could name any folder on the player's disk.
enum class ManifestOrigin { Outside, LocalProject };

struct PackageManifest {
    // The largest bundle file, and the most bytes of all bundles, that a manifest may declare.
    static constexpr std::uint64_t MaxBundleFileSize = std::uint64_t(512) << 20;
    static constexpr std::uint64_t MaxPackageSize = std::uint64_t(4) << 30;

    std::string PackageName;
    std::string PackageVersion;
    // A simulated build loads every asset straight from SimulateRoot + "/" + AssetPath.
    bool Simulate = false;
    std::string SimulateRoot;
    std::vector<BundleInfo> Bundles;
    std::vector<AssetInfo> Assets;

    const AssetInfo* FindAsset(const std::string& assetPath) const;
    const BundleInfo* FindBundle(const std::string& bundleName) const;
    void Index(); // builds the lookup maps; Parse calls it

    std::string ToJson() const;
    // Nothing (and the reason in error) for a text that is not a sound manifest: sizes must be
    // whole numbers from 1 to MaxBundleFileSize, CRCs decimal 32-bit numbers, names plain file names.
    static std::optional<PackageManifest> Parse(const std::string& text, std::string& error,
                                                ManifestOrigin origin = ManifestOrigin::Outside);

    static std::string VersionFileName(const std::string& packageName) { return packageName + ".version"; }
    static std::string ManifestFileName(const std::string& packageName, const std::string& version) {
        return packageName + "_" + version + ".manifest";
    }

  private:
    std::map<std::string, std::size_t> m_assetIndex;
    std::map<std::string, std::size_t> m_bundleIndex;
};

} // namespace Engine::Assets
