// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The blocking side of a package, run on worker threads: reading the built-in folder, asking the
// asset server for versions and manifests, downloading bundles into the cache folder, opening
// bundles through the decryption service. Every file it writes lies in the cache folder under a
// name that passed IsSafeFileName; downloads land under a temporary name and are renamed only once
// their size and CRC-32 match the manifest.
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Engine/Assets/AssetHandle.h"
#include "Engine/Assets/FileDownload.h"
#include "Engine/Assets/HttpClient.h"
#include "Engine/Assets/InitializeParameters.h"
#include "Engine/Assets/PackageOperations.h"

namespace Engine::Assets {

struct PackageContext {
    std::string PackageName;
    EPlayMode Mode = EPlayMode::OfflinePlayMode;
    std::string BuildinFolder; // the package's folder among the built-in files
    std::string CacheFolder;   // the package's folder in the local cache
    std::string SimulateManifestFilePath;
    std::shared_ptr<IBuildinQueryServices> Query;
    std::shared_ptr<IDecryptionServices> Decryption;
    std::shared_ptr<IRemoteServices> Remote;
    const std::atomic<bool>* Cancel = nullptr;
    TransferLimits Limits;
};

class PackageStorage {
  public:
    explicit PackageStorage(PackageContext context) : m_ctx(std::move(context)) {}

    const PackageContext& Context() const { return m_ctx; }

    PackageWorkResult Initialize();
    PackageWorkResult RequestVersion(bool appendTimeTicks, int timeoutSeconds);
    PackageWorkResult FetchManifest(const std::string& version, bool saveVersion, int timeoutSeconds);
    AssetLoadResult LoadAsset(const std::shared_ptr<const PackageManifest>& manifest,
                              const std::string& assetPath);

    // Whether the bundle has to come from the server (neither built in nor in the cache).
    bool NeedsDownload(const BundleInfo& bundle) const;
    HttpResult Download(const BundleInfo& bundle, const DownloadProgress& progress);
    // Where downloads run between frames (FileDownload): the bundle's download from the main
    // address, or from the fallback one; none, with the outcome in `done`, when the bundle needs no
    // download, has no fallback address or may not be asked for.
    std::unique_ptr<FileDownload> StartDownload(const BundleInfo& bundle, bool fallback, HttpResult& done);

    // Removes from the cache folder every bundle and manifest the manifest does not name (those of
    // earlier versions); the saved version and downloads still running stay. Whether it removed any.
    bool RemoveUnlisted(const PackageManifest& manifest);

    // Bytes done and bytes expected of the downloads that loads started and that are still running.
    std::pair<std::uint64_t, std::uint64_t> OnDemandProgress() const { return {m_demandDone, m_demandTotal}; }

  private:
    struct BundleSlot {
        std::mutex Mutex;
        std::weak_ptr<const BundleFile> Bundle;
    };

    std::shared_ptr<BundleSlot> Slot(const std::string& fileName);
    BundleLoadResult AcquireBundle(const BundleInfo& bundle);
    BundleLoadResult OpenBundle(const BundleInfo& bundle, const std::string& path);
    bool IsBuildin(const BundleInfo& bundle) const;
    std::optional<HttpResult> RefusedDownload(const BundleInfo& bundle) const;
    HttpResult DownloadLocked(const BundleInfo& bundle, const DownloadProgress& progress);
    HttpResult RemoteText(const std::string& fileName, bool appendTimeTicks, int timeoutSeconds,
                          std::size_t maxBytes);
    static PackageWorkResult RemoteFailure(const std::string& what, const HttpResult& answer);
    std::shared_ptr<const PackageManifest> CachedManifest(const std::string& path,
                                                          const std::string& version);
    std::shared_ptr<const AssetObject> CachedObject(const std::string& key);
    void KeepRecent(const std::shared_ptr<const BundleFile>& bundle);
    void RemoveStaleDownloads();

    PackageContext m_ctx;
    std::mutex m_mutex; // guards the two maps and the recent bundles
    std::map<std::string, std::shared_ptr<BundleSlot>> m_slots;
    std::map<std::string, std::weak_ptr<const AssetObject>> m_objects;
    // Pictures are copied out of their asset at once, so without these a screen showing five
    // pictures of one bundle would read and check the whole bundle file five times.
    static constexpr std::size_t RecentBundles = 4;
    std::deque<std::shared_ptr<const BundleFile>> m_recent; // most recent first
    std::atomic<std::uint64_t> m_demandDone{0};
    std::atomic<std::uint64_t> m_demandTotal{0};
};

} // namespace Engine::Assets
