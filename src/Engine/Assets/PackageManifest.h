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

struct PackageManifest {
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
    // Nothing (and the reason in error) for a text that is not a sound manifest.
    static std::optional<PackageManifest> Parse(const std::string& text, std::string& error);

    static std::string VersionFileName(const std::string& packageName) { return packageName + ".version"; }
    static std::string ManifestFileName(const std::string& packageName, const std::string& version) {
        return packageName + "_" + version + ".manifest";
    }

  private:
    std::map<std::string, std::size_t> m_assetIndex;
    std::map<std::string, std::size_t> m_bundleIndex;
};

} // namespace Engine::Assets
