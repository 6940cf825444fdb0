// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupAssets.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Common/Utils/Runtime/Extension/Resource/PackageResourceManager.h"
#include "Common/Utils/Runtime/Extension/Resource/StreamingAssetsDefine.h"
#include "Engine/Assets/PackageStorage.h"

namespace Quillara {
namespace fs = std::filesystem;

namespace {

// Opens one of two sources of start-up assets and reads single assets from it by path. With an
// asset package, m_storage and m_manifest are set and Read asks the storage; with plain files both
// stay null and Read takes the file below m_source. OpenBuildin chooses between the two and hands
// the plain case to OpenProject. A failed open or read gives null and puts the reason in error,
// which is left alone on success.
constexpr std::uintmax_t MaxAssetBytes = 64u << 20;

// Asset paths come from scene lists and layouts: only relative ones below Assets/ are read.
bool IsPlainAssetPath(const std::string& path) {
    // rfind from position 0 only tests the start of the path. Two dots are refused anywhere, so
    // "Assets/a..b.png" is turned away along with "Assets/../x".
    return path.rfind("Assets/", 0) == 0 && path.find("..") == std::string::npos &&
           path.find('\\') == std::string::npos;
}

} // namespace

StartupAssets::~StartupAssets() = default;

std::unique_ptr<StartupAssets> StartupAssets::OpenBuildin(const std::string& buildinRoot,
                                                          std::string& error) {
    // A page of the web play mode ships no package (its bundles all come from the host): the
    // scenes and the pictures of the screens shown before the package is ready lie beside it as
    // plain files, as the project holds them.
    std::error_code ec;
    const fs::path startupFiles = fs::path(buildinRoot) / StartupFilesFolder;
    // Both must hold: no package folder, and an Assets folder among the plain files. With neither
    // there, the code goes on to the package, so the error names the package's folder.
    if (!fs::exists(fs::path(buildinRoot) / Common::Resource::StreamingAssetsDefine::RootFolderName, ec) &&
        fs::is_directory(startupFiles / "Assets", ec))
        return OpenProject(startupFiles.string(), error);
    Engine::Assets::PackageContext context;
    context.PackageName = Common::Resource::PackageResourceManager::PackageName;
    context.Mode = Engine::Assets::EPlayMode::OfflinePlayMode;
    context.BuildinFolder = (fs::path(buildinRoot) / Common::Resource::StreamingAssetsDefine::RootFolderName /
                             context.PackageName)
                                .string();
    std::unique_ptr<StartupAssets> assets(new StartupAssets());
    // Copied before the context is moved into the storage, as BuildinFolder may be empty after
    // that.
    assets->m_source = context.BuildinFolder;
    assets->m_storage = std::make_shared<Engine::Assets::PackageStorage>(std::move(context));
    auto initialised = assets->m_storage->Initialize();
    if (!initialised.Manifest) {
        error = "the game's built-in assets could not be read from " + assets->m_source + ": " +
                initialised.Error;
        return nullptr;
    }
    assets->m_manifest = initialised.Manifest;
    return assets;
}

std::unique_ptr<StartupAssets> StartupAssets::OpenProject(const std::string& projectFolder,
                                                          std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(fs::path(projectFolder) / "Assets", ec)) {
        error = "no Assets/ folder in the project folder " + projectFolder;
        return nullptr;
    }
    std::unique_ptr<StartupAssets> assets(new StartupAssets());
    assets->m_source = projectFolder;
    return assets;
}

StartupAssets::Bytes StartupAssets::Read(const std::string& assetPath, std::string& error) const {
    if (m_storage) {
        auto loaded = m_storage->LoadAsset(m_manifest, assetPath);
        if (!loaded.Object) {
            error = loaded.Error;
            return nullptr;
        }
        return loaded.Object->Bytes;
    }
    if (!IsPlainAssetPath(assetPath)) {
        error = "not an asset path: " + assetPath;
        return nullptr;
    }
    const fs::path file = fs::path(m_source) / assetPath;
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // A file of exactly 64 MiB (67,108,864 bytes) still passes. A missing one sets ec, since this
    // form of file_size does not throw.
    if (ec || size > MaxAssetBytes) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                             std::istreambuf_iterator<char>());
    // The buffer iterators leave the stream's state as it was, so this catches a file that failed
    // to open; an empty file gives an empty buffer, not null.
    if (!in.good() && !in.eof()) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    return bytes;
}

} // namespace Quillara
