// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/ResourcePackage.h"

#include <filesystem>

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/PackageStorage.h"

namespace Engine::Assets {
namespace {

// Fills the mode and services of a context from one parameter set.
struct ContextFiller {
    // Refers to the caller's context, so std::visit fills it in place. What a parameter set
    // doesn't carry stays at the context's defaults: offline play, for one, leaves the three
    // services null.
    PackageContext& ctx;
    void operator()(const EditorSimulateModeParameters& p) {
        ctx.Mode = EPlayMode::EditorSimulateMode;
        ctx.SimulateManifestFilePath = p.SimulateManifestFilePath;
    }
    void operator()(const OfflinePlayModeParameters&) { ctx.Mode = EPlayMode::OfflinePlayMode; }
    void operator()(const HostPlayModeParameters& p) {
        ctx.Mode = EPlayMode::HostPlayMode;
        ctx.Query = p.BuildinQueryServices;
        ctx.Decryption = p.DecryptionServices;
        ctx.Remote = p.RemoteServices;
    }
    void operator()(const WebPlayModeParameters& p) {
        ctx.Mode = EPlayMode::WebPlayMode;
        ctx.Query = p.BuildinQueryServices;
        ctx.Decryption = p.DecryptionServices;
        ctx.Remote = p.RemoteServices;
    }
};

// Gives a future that is already fulfilled with an error, so a refused call still returns an
// operation and the caller handles it like work that failed on a worker.
std::future<PackageWorkResult> Failed(std::string error) {
    std::promise<PackageWorkResult> p;
    p.set_value({nullptr, {}, std::move(error)});
    return p.get_future();
}

// The same for asset loads: both pointers are null and the text says why.
std::future<AssetLoadResult> FailedLoad(std::string error) {
    std::promise<AssetLoadResult> p;
    p.set_value({nullptr, nullptr, std::move(error)});
    return p.get_future();
}

} // namespace

// Keeps a reference to the system and uses it in nearly every call, so the system has to outlive
// the package.
ResourcePackage::ResourcePackage(AssetSystem& system, std::string packageName)
    : m_system(system), m_name(std::move(packageName)) {}

ResourcePackage::~ResourcePackage() = default;

// Wraps the work in an operation and registers it with the system. An empty apply means that the
// result changes nothing in the package.
template <typename Op>
std::shared_ptr<Op> ResourcePackage::Start(std::future<PackageWorkResult> work,
                                           PackageWorkOperation::Apply apply) {
    auto op = std::make_shared<Op>(std::move(work), std::move(apply));
    m_system.Register(op);
    return op;
}

std::shared_ptr<InitializationOperation> ResourcePackage::InitializeAsync(InitializeParameters parameters) {
    if (!m_system.Initialized())
        return Start<InitializationOperation>(Failed("asset system is not initialised"), {});
    // A second run would swap the storage while the first could still deliver its manifest into
    // m_manifest. Once a run has ended, well or badly, the package may be initialised again.
    if (m_initStatus == EOperationStatus::Processing)
        return Start<InitializationOperation>(Failed("package " + m_name + " is initialising already"), {});
    PackageContext ctx;
    ctx.PackageName = m_name;
    // The type held in the variant picks the overload, and with it the play mode.
    std::visit(ContextFiller{ctx}, parameters);
    const auto& settings = m_system.Settings();
    // A root of "cache" and a package named "Main" give "cache/Main", so packages with different
    // names keep their files apart.
    ctx.BuildinFolder = (std::filesystem::path(settings.BuildinRoot) / m_name).string();
    ctx.CacheFolder = (std::filesystem::path(settings.CacheRoot) / m_name).string();
    // The storage keeps a pointer to the pool's own flag, not a copy, so cancelling the pool
    // reaches work that is already running.
    ctx.Cancel = &m_system.Pool().Cancelled();
    ctx.Limits = settings.Limits;
    // Read before ctx is moved into the storage below.
    m_mode = ctx.Mode;
    // Loads asked for during initialisation then carry no manifest, rather than one that belonged
    // to the previous storage.
    m_manifest.reset();
    m_storage = std::make_shared<PackageStorage>(std::move(ctx));
    m_initStatus = EOperationStatus::Processing;
    // The job shares ownership of the storage, so it stays alive even if the package is
    // initialised again or destroyed meanwhile.
    auto work = m_system.Pool().Submit(100, [storage = m_storage] { return storage->Initialize(); });
    auto op = Start<InitializationOperation>(std::move(work),
                                             [this](const PackageWorkResult& r) { m_manifest = r.Manifest; });
    // The status stays Processing until the operation completes, then takes over its outcome. Both
    // callbacks hold a plain pointer to the package, so it must still exist when they run.
    op->OnCompleted([this](AsyncOperationBase& done) { m_initStatus = done.Status(); });
    return op;
}

std::shared_ptr<UpdatePackageVersionOperation>
ResourcePackage::UpdatePackageVersionAsync(bool appendTimeTicks, int timeoutSeconds) {
    // The storage exists as soon as InitializeAsync has set it up, so this check does not wait for
    // that operation to succeed.
    if (!m_storage)
        return Start<UpdatePackageVersionOperation>(Failed("package " + m_name + " is not initialised"), {});
    auto work = m_system.Pool().Submit(100, [storage = m_storage, appendTimeTicks, timeoutSeconds] {
        return storage->RequestVersion(appendTimeTicks, timeoutSeconds);
    });
    // With no apply step the found version goes to the caller alone. The active manifest changes
    // through UpdatePackageManifestAsync.
    return Start<UpdatePackageVersionOperation>(std::move(work), {});
}

std::shared_ptr<UpdatePackageManifestOperation>
ResourcePackage::UpdatePackageManifestAsync(const std::string& packageVersion, bool autoSaveVersion,
                                            int timeoutSeconds) {
    if (!m_storage)
        return Start<UpdatePackageManifestOperation>(Failed("package " + m_name + " is not initialised"), {});
    auto work =
        m_system.Pool().Submit(100, [storage = m_storage, packageVersion, autoSaveVersion, timeoutSeconds] {
            return storage->FetchManifest(packageVersion, autoSaveVersion, timeoutSeconds);
        });
    // Swaps the active manifest when the operation applies its result. Loads submitted earlier
    // keep the manifest they captured.
    return Start<UpdatePackageManifestOperation>(
        std::move(work), [this](const PackageWorkResult& r) { m_manifest = r.Manifest; });
}

// The asset type is unnamed and has no effect on the load. A package without storage still gives a
// handle, one that carries the error.
std::shared_ptr<AssetHandle> ResourcePackage::LoadAssetAsync(const std::string& assetPath, const std::string&,
                                                             int priority) {
    std::shared_ptr<AssetHandle> handle;
    if (!m_storage) {
        handle =
            std::make_shared<AssetHandle>(assetPath, FailedLoad("package " + m_name + " is not initialised"));
    } else {
        // The manifest pointer is copied here on the calling thread, so the worker never reads
        // m_manifest, which a later update may replace.
        auto work = m_system.Pool().Submit(priority, [storage = m_storage, manifest = m_manifest, assetPath] {
            return storage->LoadAsset(manifest, assetPath);
        });
        handle = std::make_shared<AssetHandle>(assetPath, std::move(work));
    }
    m_system.Register(handle);
    return handle;
}

// Bypasses the pool and the handle: the caller blocks until the load ends and gets any error in
// the result.
AssetLoadResult ResourcePackage::LoadAssetNow(const std::string& assetPath) {
    if (!m_storage) return {nullptr, nullptr, "package " + m_name + " is not initialised"};
    return m_storage->LoadAsset(m_manifest, assetPath);
}

std::shared_ptr<SceneHandle> ResourcePackage::LoadSceneAsync(const std::string& scenePath, bool additive,
                                                             bool suspendLoad, int priority) {
    std::future<AssetLoadResult> work;
    if (!m_storage)
        work = FailedLoad("package " + m_name + " is not initialised");
    else
        work = m_system.Pool().Submit(priority, [storage = m_storage, manifest = m_manifest, scenePath] {
            return storage->LoadAsset(manifest, scenePath);
        });
    auto handle = std::make_shared<SceneHandle>(scenePath, additive, suspendLoad, std::move(work));
    // Lets the scene handle register further operations with the system without knowing the system
    // itself.
    handle->SetRegistrar(
        [this](std::shared_ptr<AsyncOperationBase> op) { m_system.Register(std::move(op)); });
    m_system.Register(handle);
    return handle;
}

// Which bundles are needed is settled here, once; a manifest activated later does not change the
// list. Without storage or manifest, or with a simulated one, the list is empty, so a null storage
// is never used by the operation.
std::shared_ptr<ResourceDownloaderOperation> ResourcePackage::CreateResourceDownloader() {
    std::vector<BundleInfo> needed;
    if (m_storage && m_manifest && !m_manifest->Simulate)
        for (const BundleInfo& b : m_manifest->Bundles)
            if (m_storage->NeedsDownload(b)) needed.push_back(b);
    auto op = std::make_shared<ResourceDownloaderOperation>(m_storage, m_system.Pool(), std::move(needed));
    m_system.Register(op);
    // A weak reference, so the package does not keep the downloader alive. A newer downloader
    // replaces it in the progress sum.
    m_downloader = op;
    return op;
}

// The tests run from left to right, so the manifest is dereferenced only once it is known to exist
// and not to be simulated.
bool ResourcePackage::ClearUnusedCacheFiles() {
    return m_storage && m_manifest && !m_manifest->Simulate && m_storage->RemoveUnlisted(*m_manifest);
}

std::pair<std::uint64_t, std::uint64_t> ResourcePackage::OnDemandDownloadProgress() const {
    auto progress = m_storage ? m_storage->OnDemandProgress() : std::pair<std::uint64_t, std::uint64_t>{0, 0};
    // If loads stand at 10 of 40 bytes and the downloader at 30 of 60, the answer is 40 of 100. A
    // finished or released downloader adds nothing, so the total falls when it ends.
    if (auto downloader = m_downloader.lock(); downloader && !downloader->IsDone()) {
        progress.first += downloader->CurrentDownloadBytes();
        progress.second += downloader->TotalDownloadBytes();
    }
    return progress;
}

std::string ResourcePackage::GetPackageVersion() const {
    return m_manifest ? m_manifest->PackageVersion : std::string();
}

// Asks the active manifest alone: true does not mean that the asset's bundle is on this machine.
bool ResourcePackage::CheckLocationValid(const std::string& assetPath) const {
    return m_manifest && m_manifest->FindAsset(assetPath) != nullptr;
}

} // namespace Engine::Assets
