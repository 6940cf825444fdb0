// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/PackageBuilder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Engine/Assets/BundleFile.h"
#include "Engine/Assets/Crc32.h"

namespace Engine::Assets {
namespace fs = std::filesystem;
namespace {

// Packs the files below a project's Assets folder into bundles with a manifest, or writes just a
// manifest for simulate mode. ScanAssets gives each file its asset path, type and bundle name.
// Build feeds the files to one BundleWriter per bundle name and derives sizes, checksums, file
// names and the version from the finished bytes, all in memory; WriteTo then puts the result on
// disk. SimulateBuild uses the same scan but records the project root in place of bundles. The
// sorted scan and the ordered map keep the output independent of the order in which the file
// system lists files.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Replaces each byte that is not a letter or digit, so "Assets/UI Icons" becomes
// "assets_ui_icons". Folders that differ only in case or punctuation get the same name and share a
// bundle.
std::string Sanitize(std::string s) {
    for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return Lower(s);
}

bool ReadBytes(const std::string& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteBytes(const std::string& path, const void* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    // Buffered bytes may reach the disk only at fclose, so its result counts as well. It stands
    // first so that the file is closed after a short write too.
    return std::fclose(f) == 0 && ok;
}

std::string Hex8(std::uint32_t v) {
    // Eight digits, padded with zeros, and the terminator: 0x1a2b gives "00001a2b".
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

// What the leading bytes of an offset bundle hold: a recognisable tag, then zeros.
std::vector<std::uint8_t> Leading(std::uint32_t count) {
    std::vector<std::uint8_t> lead(count, 0);
    const char tag[] = "QUILLARA";
    // The tag is cut to fit, without its terminator: a count of 4 holds "QUIL", 16 holds the 8
    // letters and 8 zeros, and 0 holds nothing.
    std::copy_n(tag, std::min<std::size_t>(count, sizeof tag - 1), lead.begin());
    return lead;
}

} // namespace

// Goes by the extension alone, in any case, and never opens the file. The result "Scene" also
// decides the bundle in BundleNameOf.
std::string PackageBuilder::AssetTypeOf(const std::string& assetPath) {
    std::string ext = Lower(fs::path(assetPath).extension().string());
    if (ext == ".png" || ext == ".qoi" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp" || ext == ".tga")
        return "Texture";
    if (ext == ".scene") return "Scene";
    if (ext == ".json" || ext == ".txt" || ext == ".bytes" || ext == ".csv" || ext == ".xml")
        return "TextAsset";
    if (ext == ".prefab" || ext == ".template") return "Template";
    if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") return "Font";
    return "Object";
}

// Assets of one folder share a bundle, except that a scene gets its own:
// "Assets/Levels/Town.scene" goes to "assets_levels_town_scene", a picture beside it to
// "assets_levels".
std::string PackageBuilder::BundleNameOf(const std::string& assetPath) {
    fs::path p(assetPath);
    std::string folder = Sanitize(p.parent_path().generic_string());
    if (AssetTypeOf(assetPath) == "Scene") return folder + "_" + Sanitize(p.stem().string()) + "_scene";
    return folder;
}

// error is written only on failure, and both callers take a text in it as a failed scan, so it
// must be empty on entry.
std::vector<SourceAsset> PackageBuilder::ScanAssets(const std::string& projectFolder, std::string& error) {
    std::vector<SourceAsset> assets;
    const fs::path root = fs::path(projectFolder) / "Assets";
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return assets; // an empty project builds an empty package
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name[0] == '.') {
            // Skipping the entry alone would still descend into a hidden folder.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || it->path().extension() == ".meta") continue;
        // generic_string gives forward slashes on each platform, so asset paths in the manifest do
        // not depend on where the package was built.
        std::string rel = "Assets/" + fs::relative(it->path(), root).generic_string();
        assets.push_back({rel, it->path().string(), AssetTypeOf(rel), BundleNameOf(rel)});
    }
    if (ec) error = "cannot scan " + root.string() + ": " + ec.message();
    std::sort(assets.begin(), assets.end(), [](auto& a, auto& b) { return a.AssetPath < b.AssetPath; });
    return assets;
}

std::optional<BuiltPackage> PackageBuilder::Build(const PackageBuildOptions& options, std::string& error) {
    std::vector<SourceAsset> assets = ScanAssets(options.ProjectFolder, error);
    if (!error.empty()) return std::nullopt;
    // Ordered by name, which fixes the order of bundles in the manifest and of the checksums that
    // go into the version.
    std::map<std::string, BundleWriter> writers;
    BuiltPackage out;
    for (const SourceAsset& a : assets) {
        std::vector<std::uint8_t> bytes;
        if (!ReadBytes(a.SourcePath, bytes)) {
            error = "cannot read " + a.SourcePath;
            return std::nullopt;
        }
        writers[a.BundleName].Add(a.AssetPath, a.AssetType, std::move(bytes));
        out.Manifest.Assets.push_back({a.AssetPath, a.AssetType, a.BundleName});
    }
    Crc32 all;
    for (auto& [bundleName, writer] : writers) {
        std::vector<std::uint8_t> content = writer.Finish();
        BundleInfo info;
        info.BundleName = bundleName;
        // Taken over the plain content, before the leading bytes and the XOR, whereas FileSize and
        // FileCRC below describe the stored bytes that a download is checked against.
        info.LoadCRC = Crc32::Of(content);
        std::vector<std::uint8_t> stored = Leading(options.LeadingBytes);
        stored.insert(stored.end(), content.begin(), content.end());
        // Runs over the leading bytes too, so the tag is not readable in a file stored with a key
        // other than 0.
        if (options.XorKey)
            for (auto& b : stored)
                b ^= *options.XorKey;
        info.FileSize = stored.size();
        info.FileCRC = Crc32::Of(stored);
        // The checksum in the name gives changed bytes a new file name, so old and new bundles can
        // lie side by side.
        info.FileName = bundleName + "_" + Hex8(info.FileCRC) + ".bundle";
        all.Add(reinterpret_cast<const std::uint8_t*>(&info.LoadCRC), sizeof info.LoadCRC);
        // The bytes are moved out here, so size and checksum have to be taken before; info itself
        // is moved only after its FileName has served as the key.
        out.Files[info.FileName] = std::move(stored);
        out.Manifest.Bundles.push_back(std::move(info));
    }
    out.Manifest.PackageName = options.PackageName;
    // Without a given version, "c" and eight hex digits are derived from the LoadCRC values, so
    // the same plain contents give the same version again.
    out.Manifest.PackageVersion =
        options.PackageVersion.empty() ? "c" + Hex8(all.Value()) : options.PackageVersion;
    out.Manifest.Index();
    return out;
}

// Writes the bundles first, then the manifest, and the version file last; the || skips the version
// file if the manifest failed. A version file written here thus names a package whose other files
// were written before it.
bool PackageBuilder::WriteTo(const BuiltPackage& package, const std::string& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder + ": " + ec.message();
        return false;
    }
    const PackageManifest& m = package.Manifest;
    for (const auto& [name, bytes] : package.Files) {
        if (!WriteBytes((fs::path(folder) / name).string(), bytes.data(), bytes.size())) {
            error = "cannot write " + name;
            return false;
        }
    }
    const std::string manifest = m.ToJson();
    if (!WriteBytes(
            (fs::path(folder) / PackageManifest::ManifestFileName(m.PackageName, m.PackageVersion)).string(),
            manifest.data(), manifest.size()) ||
        !WriteBytes((fs::path(folder) / PackageManifest::VersionFileName(m.PackageName)).string(),
                    m.PackageVersion.data(), m.PackageVersion.size())) {
        error = "cannot write the manifest into " + folder;
        return false;
    }
    return true;
}

std::optional<std::string> PackageBuilder::SimulateBuild(const std::string& projectFolder,
                                                         const std::string& packageName,
                                                         const std::string& outFolder, std::string& error) {
    PackageManifest m;
    m.PackageName = packageName;
    m.PackageVersion = "Simulate";
    m.Simulate = true;
    // Made absolute so that the manifest still points to the project when it is read from another
    // working directory.
    m.SimulateRoot = fs::absolute(projectFolder).lexically_normal().string();
    for (const SourceAsset& a : ScanAssets(projectFolder, error))
        m.Assets.push_back({a.AssetPath, a.AssetType, {}});
    if (!error.empty()) return std::nullopt;
    std::error_code ec;
    fs::create_directories(outFolder, ec);
    const std::string path =
        (fs::path(outFolder) / PackageManifest::ManifestFileName(packageName, "Simulate")).string();
    const std::string text = m.ToJson();
    if (ec || !WriteBytes(path, text.data(), text.size())) {
        error = "cannot write simulated manifest " + path;
        return std::nullopt;
    }
    return path;
}

} // namespace Engine::Assets
