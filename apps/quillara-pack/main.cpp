// SPDX-License-Identifier: GPL-3.0-or-later
// quillara-pack: builds the asset package of a project's Assets/ folder.
//
//   quillara-pack --project DIR --out DIR [--targets buildin,host,web] [--version V]
//                 [--package NAME] [--xor-key N]
//
// buildin: OUT/StreamingAssets/Packages/<package>/ plus OUT/StreamingAssets/Resources/
//          BuildinFileManifest.json, the files the game installs beside itself for offline play.
// host:    OUT/CDN/Android/v1.0/, bundle files with 32 leading bytes (opened at a file offset).
// web:     OUT/CDN/WebGL/v1.0/, plain bundle files.
// --xor-key N adds OUT/CDN/Stream/v1.0/, bundle files scrambled with the one-byte key N.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Crc32.h"
#include "Engine/Assets/PackageBuilder.h"

namespace fs = std::filesystem;
using namespace Engine::Assets;

namespace {

// Turns the command line into one package build for each chosen target. main parses the arguments
// into Args, and every target then goes through Emit, which builds from the project folder again
// and writes to a folder of its own; the targets differ only in the build options and the
// destination. The buildin target also takes the built package back, because its file manifest is
// made from that bundle list. The first failure ends the run with code 1 and leaves the folders
// already written in place.
struct Args {
    std::string project = ".";
    std::string out;
    std::string targets = "buildin,host,web";
    std::string version;
    std::string package = "DefaultPackage";
    int xorKey = -1;
};

// Arguments are read in pairs, so a name without a value fails, as does an unknown name. A
// repeated option keeps its last value, and only --out has no default that passes.
bool Parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        if (i + 1 >= argc) return false;
        std::string v = argv[++i];
        if (k == "--project")
            a.project = v;
        else if (k == "--out")
            a.out = v;
        else if (k == "--targets")
            a.targets = v;
        else if (k == "--version")
            a.version = v;
        else if (k == "--package")
            a.package = v;
        else if (k == "--xor-key") {
            char* end = nullptr;
            // Base 0 takes decimal, hex and octal: 0x1F gives 31 and 010 gives 8. Text left after
            // the number, as in 12x, is refused through end.
            long key = std::strtol(v.c_str(), &end, 0);
            if (*end || key < 0 || key > 255) return false;
            a.xorKey = static_cast<int>(key);
        } else
            return false;
    }
    return !a.out.empty();
}

// Compares whole entries, so spaces count: "host, web" holds " web", which does not match web.
bool Wants(const Args& a, const std::string& target) {
    std::stringstream list(a.targets);
    for (std::string t; std::getline(list, t, ',');)
        if (t == target) return true;
    return false;
}

// The options come by value: the caller's LeadingBytes or XorKey stay, and the fields shared by
// every target are filled in here.
bool Emit(const Args& a, PackageBuildOptions options, const fs::path& folder, BuiltPackage* built = nullptr) {
    std::string error;
    options.PackageName = a.package;
    options.PackageVersion = a.version;
    options.ProjectFolder = a.project;
    auto package = PackageBuilder::Build(options, error);
    if (!package || !PackageBuilder::WriteTo(*package, folder.string(), error)) {
        std::fprintf(stderr, "quillara-pack: %s\n", error.c_str());
        return false;
    }
    std::printf("quillara-pack: %s %s, %zu bundles, %zu assets -> %s\n", a.package.c_str(),
                package->Manifest.PackageVersion.c_str(), package->Manifest.Bundles.size(),
                package->Manifest.Assets.size(), folder.string().c_str());
    // Moved only after the summary above has read the manifest, since package is left emptied.
    if (built) *built = std::move(*package);
    return true;
}

bool WriteBuildinFileManifest(const Args& a, const BuiltPackage& package, const fs::path& resources) {
    nlohmann::ordered_json j;
    // Set up as an array first, so that a package without bundles still writes [] under the key.
    j["BuildinFiles"] = nlohmann::ordered_json::array();
    for (const BundleInfo& b : package.Manifest.Bundles)
        j["BuildinFiles"].push_back(
            {{"PackageName", a.package}, {"FileName", b.FileName}, {"FileCRC32", Crc32::Text(b.FileCRC)}});
    std::error_code ec;
    // The error code is not looked at: if the folder cannot be made, the stream fails to open and
    // the function returns false.
    fs::create_directories(resources, ec);
    std::ofstream out(resources / "BuildinFileManifest.json", std::ios::binary | std::ios::trunc);
    out << j.dump(1);
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    Args a;
    if (!Parse(argc, argv, a)) {
        std::fprintf(stderr, "usage: quillara-pack --project DIR --out DIR [--targets buildin,host,web] "
                             "[--version V] [--package NAME] [--xor-key N]\n");
        return 2;
    }
    const fs::path out(a.out);
    if (Wants(a, "buildin")) {
        const fs::path root = out / "StreamingAssets";
        const fs::path folder = root / AssetSystem::DefaultBuildinFolderName / a.package;
        std::error_code ec;
        fs::remove_all(folder, ec); // stale bundles of an older build must not linger
        BuiltPackage built;
        if (!Emit(a, {}, folder, &built) || !WriteBuildinFileManifest(a, built, root / "Resources")) return 1;
    }
    PackageBuildOptions host;
    host.LeadingBytes = 32;
    if (Wants(a, "host") && !Emit(a, host, out / "CDN" / "Android" / "v1.0")) return 1;
    if (Wants(a, "web") && !Emit(a, {}, out / "CDN" / "WebGL" / "v1.0")) return 1;
    PackageBuildOptions scrambled;
    // Without --xor-key the cast turns -1 into 255; the test for a.xorKey >= 0 below keeps that
    // value from being used, while key 0 still counts as given.
    scrambled.XorKey = static_cast<std::uint8_t>(a.xorKey);
    if (a.xorKey >= 0 && !Emit(a, scrambled, out / "CDN" / "Stream" / "v1.0")) return 1;
    return 0;
}
