// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One asset package: initialised in one play mode, it answers asset and scene loads through
// handles and can ask the server for a newer version and manifest. All calls and all completions
// are on the main thread; the blocking work runs on the asset system's workers.
#include <memory>
#include <string>

#include "Engine/Assets/AssetHandle.h"
#include "Engine/Assets/InitializeParameters.h"
#include "Engine/Assets/PackageOperations.h"
#include "Engine/Assets/ResourceDownloaderOperation.h"
#include "Engine/Assets/SceneHandle.h"

namespace Engine::Assets {

class AssetSystem;
class PackageStorage;

class ResourcePackage {
  public:
    ResourcePackage(AssetSystem& system, std::string packageName);
    ~ResourcePackage();
    ResourcePackage(const ResourcePackage&) = delete;
    ResourcePackage& operator=(const ResourcePackage&) = delete;

    const std::string& PackageName() const { return m_name; }
    EOperationStatus InitializeStatus() const { return m_initStatus; }
    EPlayMode PlayMode() const { return m_mode; }

    std::shared_ptr<InitializationOperation> InitializeAsync(InitializeParameters parameters);
    std::shared_ptr<UpdatePackageVersionOperation> UpdatePackageVersionAsync(bool appendTimeTicks = true,
                                                                             int timeoutSeconds = 60);
    // Makes the manifest of that version the active one; autoSaveVersion keeps the version in the cache.
    std::shared_ptr<UpdatePackageManifestOperation>
    UpdatePackageManifestAsync(const std::string& packageVersion, bool autoSaveVersion = true,
                               int timeoutSeconds = 60);

    std::shared_ptr<AssetHandle> LoadAssetAsync(const std::string& assetPath,
                                                const std::string& assetType = {}, int priority = 0);
    // The same load on the calling thread, for pictures that are drawn the frame they are first
    // asked for. A bundle not on this machine is fetched first, so prefer it for built-in ones.
    AssetLoadResult LoadAssetNow(const std::string& assetPath);
    std::shared_ptr<SceneHandle> LoadSceneAsync(const std::string& scenePath, bool additive = true,
                                                bool suspendLoad = false, int priority = 0);
    std::shared_ptr<ResourceDownloaderOperation> CreateResourceDownloader();
    // Drops the cached files of other versions than the current manifest's, on the calling thread;
    // whether there were any.
    bool ClearUnusedCacheFiles();
    // Bytes done and expected of the bundle downloads that still run: those asset loads started and
    // those of the last downloader created.
    std::pair<std::uint64_t, std::uint64_t> OnDemandDownloadProgress() const;

    // The version of the active manifest (empty before initialisation).
    std::string GetPackageVersion() const;
    bool CheckLocationValid(const std::string& assetPath) const;
    std::shared_ptr<const PackageManifest> Manifest() const { return m_manifest; }

  private:
    template <typename Op>
    std::shared_ptr<Op> Start(std::future<PackageWorkResult> work, PackageWorkOperation::Apply apply);

    AssetSystem& m_system;
    std::string m_name;
    EPlayMode m_mode = EPlayMode::OfflinePlayMode;
    EOperationStatus m_initStatus = EOperationStatus::None;
    std::shared_ptr<PackageStorage> m_storage;
    std::weak_ptr<const ResourceDownloaderOperation> m_downloader;
    std::shared_ptr<const PackageManifest> m_manifest;
};

} // namespace Engine::Assets
