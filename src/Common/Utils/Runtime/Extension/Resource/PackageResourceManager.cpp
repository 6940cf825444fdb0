// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/Utils/Runtime/Extension/Resource/PackageResourceManager.h"

#include <algorithm>
#include <filesystem>

#include "Common/Utils/Runtime/Extension/Resource/BundleStream.h"
#include "Common/Utils/Runtime/Extension/Resource/GameQueryServices.h"
#include "Common/Utils/Runtime/Extension/Resource/StreamingAssetsDefine.h"
#include "Common/Utils/Runtime/Extension/Resource/StreamingAssetsHelper.h"
#include "Engine/Assets/PackageBuilder.h"
#include "Engine/Core/Async.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/DevicePersistence.h"

namespace Common::Resource {
namespace fs = std::filesystem;
using namespace Engine::Assets;
using namespace Engine::Framework::Resource;
using Engine::Scene::NextFrame;
using Engine::Scene::Routine;

// Runs an asset package for the game: sets it up for one of four modes, then loads assets and
// scenes from it by name. ToInitResources has to come first, since it creates the asset system and
// the package, and load calls made earlier fail. The longer steps are coroutines in m_routines,
// and Update must be called regularly because it drives both them and the asset system. Handles
// are kept by asset name, and names by instance id, so an unload can get from an asset back to a
// handle.
DecryptResult PackageResourceManager::FileOffsetDecryption::LoadAssetBundle(const DecryptFileInfo& fileInfo) {
    return {BundleLoader::LoadFromFile(fileInfo.FileLoadPath, fileInfo.FileLoadCRC, GetFileOffset()),
            nullptr};
}

std::future<DecryptResult>
PackageResourceManager::FileOffsetDecryption::LoadAssetBundleAsync(const DecryptFileInfo& fileInfo) {
    // The lambda holds its own copy of fileInfo, as the caller's object may be gone when the work
    // runs. The inner future is waited for inside that work, so the caller gets a single one.
    return Engine::Core::AsyncOrNow([fileInfo] {
        return DecryptResult{
            BundleLoader::LoadFromFileAsync(fileInfo.FileLoadPath, fileInfo.FileLoadCRC, GetFileOffset())
                .get(),
            nullptr};
    });
}

DecryptResult PackageResourceManager::FileStreamDecryption::LoadAssetBundle(const DecryptFileInfo& fileInfo) {
    auto stream = std::make_unique<BundleStream>(fileInfo.FileLoadPath, m_key);
    // A file that cannot be opened comes back as a result without a bundle or a stream, before any
    // read is tried.
    if (!stream->IsOpen()) return {{nullptr, "cannot open bundle file " + fileInfo.FileLoadPath}, nullptr};
    BundleLoadResult result =
        BundleLoader::LoadFromStream(*stream, fileInfo.FileLoadCRC, GetManagedReadBufferSize());
    // Ownership of the stream passes to the caller with the result; kept here, it would be
    // destroyed on return.
    return {std::move(result), std::move(stream)};
}

std::future<DecryptResult>
PackageResourceManager::FileStreamDecryption::LoadAssetBundleAsync(const DecryptFileInfo& fileInfo) {
    // The lambda reads m_key through this, so the decryption object must live until the future is
    // ready.
    return Engine::Core::AsyncOrNow([this, fileInfo] { return LoadAssetBundle(fileInfo); });
}

PackageResourceManager::PackageResourceManager(ResourceOptions options)
    : Mode(options.Mode), m_options(std::move(options)) {}

PackageResourceManager::~PackageResourceManager() {
    // Routines stop first because a suspended one may still be using the package that Destroy
    // takes down.
    m_routines.StopEverything();
    if (m_assets) m_assets->Destroy();
}

std::string PackageResourceManager::RemoteFolder(const char* platform) const {
    // Host "H" and platform "Android" give "H/CDN/Android/v1.0". A host that ends in a slash would
    // produce two in a row.
    return m_options.AssetHost + "/CDN/" + platform + "/" + "v1.0";
}

void PackageResourceManager::ToInitResources(InitResourcesCompleteCallback callback) {
    // Called again to try once more (or in another mode): what the last attempt left goes first.
    m_routines.StopEverything();
    if (m_assets) m_assets->Destroy();
    m_initFailure.reset();
    // The handles and names recorded so far belong to the package just destroyed and must not mix
    // with those of the next one.
    assetHandleNameMap.clear();
    assetInstanceIdNameMap.clear();
    sceneHandles.clear();
    // Set before any initialisation starts, since GameQueryServices answers the package through
    // this helper.
    StreamingAssetsHelper::SetBuildinRoot(m_options.BuildinRoot);
    m_assets = std::make_unique<AssetSystem>();
    m_assets->Initialize({(fs::path(m_options.BuildinRoot) / StreamingAssetsDefine::RootFolderName).string(),
                          (fs::path(m_options.DataFolder) / "AssetCache").string(), 4, m_options.Limits});
    package = &m_assets->CreatePackage(PackageName);
    m_assets->SetDefaultPackage(*package);
    // Modes 0 and 1 pass false for reportOutcome, so their callback comes when the operation is
    // done, whatever its status. Modes 2 and 3 record a failure and call back only after success.
    switch (Mode) {
    case 0: {
        std::string error;
        auto manifest =
            PackageBuilder::SimulateBuild(m_options.ProjectFolder, PackageName,
                                          (fs::path(m_options.DataFolder) / "Simulate").string(), error);
        m_routines.Start(this,
                         InitRoutine(EditorSimulateModeParameters{manifest.value_or("")}, false, callback));
        break;
    }
    case 1:
        m_routines.Start(this, InitRoutine(OfflinePlayModeParameters{}, false, callback));
        break;
    case 2: {
        std::string folder = RemoteFolder("Android");
        HostPlayModeParameters p{std::make_shared<GameQueryServices>(),
                                 std::make_shared<FileOffsetDecryption>(),
                                 std::make_shared<RemoteServices>(folder, folder)};
        m_routines.Start(this, InitRoutine(p, true, callback));
        break;
    }
    case 3: {
        std::string folder = RemoteFolder("WebGL");
        // The null stands where mode 2 passes its decryption, so FileOffsetDecryption plays no
        // part in the web mode.
        WebPlayModeParameters p{std::make_shared<GameQueryServices>(), nullptr,
                                std::make_shared<RemoteServices>(folder, folder)};
        m_routines.Start(this, InitRoutine(p, true, callback, true));
        break;
    }
    default:
        break; // an unknown mode starts nothing, and the callback never comes
    }
}

// In the web mode the bundles that are neither built in nor cached are all fetched here, while the
// loading screen shows their progress: a page fetching each on the first load that needs it would
// stall the game mid-screen, and a failed one would leave a screen without its pictures, where
// here it stops start-up with the reason and 重试.
Routine PackageResourceManager::InitRoutine(InitializeParameters parameters, bool reportOutcome,
                                            InitResourcesCompleteCallback callback, bool downloadEverything) {
    // This wait spans later calls of Update, so parameters and callback are taken by value and
    // live in the coroutine's frame, not in that of ToInitResources.
    auto op = package->InitializeAsync(std::move(parameters));
    while (!op->IsDone())
        co_await NextFrame{};
    if (reportOutcome) {
        if (op->Status() != EOperationStatus::Succeed) {
            Engine::Log::Error("资源包初始化失败：" + op->Error());
            // No callback follows a failure. The reason is kept here instead, until
            // ToInitResources clears it for the next attempt.
            m_initFailure = ResourceFailure{op->FailureKind(), op->StatusCode(), op->Error()};
            co_return;
        }
        if (downloadEverything) {
            auto downloader = package->CreateResourceDownloader();
            downloader->BeginDownload();
            while (!downloader->IsDone())
                co_await NextFrame{};
            if (downloader->Status() != EOperationStatus::Succeed) {
                Engine::Log::Error("资源包初始化失败：" + downloader->Error());
                m_initFailure =
                    ResourceFailure{downloader->FailureKind(), downloader->StatusCode(), downloader->Error()};
                co_return;
            }
            // The browser's storage would otherwise keep every earlier version's bundles for good.
            if (package->ClearUnusedCacheFiles()) Engine::Storage::PersistToDevice();
        }
        Engine::Log::Info("资源包初始化成功！");
    }
    if (callback) callback();
}

void PackageResourceManager::ToUpdateResources(UpdateResourcesCompleteCallback callback) {
    m_routines.Start(this, UpdateRoutine(std::move(callback)));
}

Routine PackageResourceManager::UpdateRoutine(UpdateResourcesCompleteCallback callback) {
    // The reference is to the callback in the coroutine's own frame, so it stays valid across
    // every co_await below.
    auto report = [&](bool result) {
        if (callback) callback(result);
    };
    if (!package) {
        report(false);
        Engine::Log::Error("package " + std::string(PackageName) + " is not initialised");
        co_return;
    }
    auto version = package->UpdatePackageVersionAsync(true, 60);
    while (!version->IsDone())
        co_await NextFrame{};
    if (version->Status() != EOperationStatus::Succeed) {
        // One answer per request: an older known version must not trigger a second callback.
        report(false);
        Engine::Log::Error(version->Error());
        co_return;
    }
    // The version found in the first step selects the manifest for the second, so the two cannot
    // be swapped. packageVersion keeps the new value even when the manifest then fails.
    packageVersion = version->PackageVersion();
    Engine::Log::Info("Updated package Version : " + *packageVersion);
    auto manifest = package->UpdatePackageManifestAsync(*packageVersion, true, 60);
    while (!manifest->IsDone())
        co_await NextFrame{};
    if (manifest->Status() == EOperationStatus::Succeed) {
        report(true);
        co_return;
    }
    report(false);
    Engine::Log::Error(manifest->Error());
}

void PackageResourceManager::ToLoadAsset(const std::string& assetName, const std::string& assetType,
                                         int priority, LoadAssetCallbacks loadAssetCallbacks,
                                         UserData userData) {
    // This creates an empty queue for a new name even if the request fails below, so the readers
    // of the map must accept a name without handles, as HasCachedAsset and ToUnloadAsset do.
    auto& queue = assetHandleNameMap[assetName];
    if (!package) {
        if (loadAssetCallbacks.LoadAssetFailureCallback)
            loadAssetCallbacks.LoadAssetFailureCallback(assetName, LoadResourceStatus::NotExist,
                                                        "resources are not initialised", userData);
        return;
    }
    auto handle = package->LoadAssetAsync(assetName, assetType, priority);
    auto start = std::chrono::steady_clock::now();
    // Queued before the completion callback is attached, because OnAssetLoaded removes a failed
    // handle from this queue. Were completion reported at once, a handle queued afterwards would
    // stay there dead.
    queue.push_back(handle);
    // A shared pointer inside the handle's own callback would form a cycle and could keep the
    // handle alive. With the weak one, a handle that is gone by then brings neither callback.
    std::weak_ptr<AssetHandle> weak = handle;
    handle->OnCompleted([this, weak, assetName, callbacks = std::move(loadAssetCallbacks),
                         userData = std::move(userData), start](AsyncOperationBase&) {
        if (auto h = weak.lock()) OnAssetLoaded(h, assetName, callbacks, userData, start);
    });
}

void PackageResourceManager::OnAssetLoaded(const std::shared_ptr<AssetHandle>& handle,
                                           const std::string& assetName, const LoadAssetCallbacks& callbacks,
                                           const UserData& userData,
                                           std::chrono::steady_clock::time_point start) {
    const auto& object = handle->GetAssetObject();
    if (!object) {
        // The dead handle leaves the queue at once, so unloads keep releasing live ones.
        std::string error = handle->LastError();
        // The error text was copied first, so it no longer depends on the handle once that is
        // released.
        handle->Release();
        auto& queue = assetHandleNameMap[assetName];
        // Removes this very handle and not simply the front one, which may belong to another
        // request for the same name that succeeded.
        queue.erase(std::remove(queue.begin(), queue.end(), handle), queue.end());
        // Called after the clean-up, so a callback that asks for the same name again does not find
        // the dead handle in the queue.
        if (callbacks.LoadAssetFailureCallback)
            callbacks.LoadAssetFailureCallback(assetName, LoadResourceStatus::NotExist, error, userData);
        return;
    }
    AssetPtr asset = Wrap(*object);
    float elapsed = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    if (callbacks.LoadAssetSuccessCallback)
        callbacks.LoadAssetSuccessCallback(assetName, asset, elapsed, userData);
    // Leads ToUnloadAsset from an asset back to its name. When a repeated load yields the same
    // Asset, the existing entry is kept.
    assetInstanceIdNameMap.try_emplace(asset->InstanceId(), assetName);
}

// Gives the same Asset for the same block of bytes as long as someone holds it, so repeated loads
// share one instance id. m_wrapped has only weak pointers and keeps no asset alive.
PackageResourceManager::AssetPtr PackageResourceManager::Wrap(const AssetObject& object) {
    const void* key = object.Bytes.get();
    if (auto existing = m_wrapped[key].lock()) return existing;
    auto asset = std::make_shared<const Asset>(object.Name, object.Type, object.Bytes);
    // Expired entries are swept only once the map holds more than 256, which spares most calls a
    // full pass. The sweep also drops the empty entry that the lookup above made for this key; the
    // next line puts it back.
    if (m_wrapped.size() > 256) std::erase_if(m_wrapped, [](const auto& kv) { return kv.second.expired(); });
    m_wrapped[key] = asset;
    return asset;
}

// Releases the oldest handle queued under the asset's name. Each load queued one, so an asset
// loaded twice takes two unloads. A null asset, an unrecorded one or an empty queue is ignored.
void PackageResourceManager::ToUnloadAsset(const AssetPtr& asset) {
    if (!asset) return;
    auto name = assetInstanceIdNameMap.find(asset->InstanceId());
    if (name == assetInstanceIdNameMap.end()) return;
    auto queue = assetHandleNameMap.find(name->second);
    if (queue == assetHandleNameMap.end() || queue->second.empty()) return;
    auto handle = queue->second.front();
    queue->second.pop_front();
    handle->Release();
}

void PackageResourceManager::ToLoadScene(const std::string& sceneAssetName, LoadSceneCallbacks callbacks,
                                         int priority, UserData userData) {
    if (!package) {
        if (callbacks.LoadSceneFailureCallback)
            callbacks.LoadSceneFailureCallback(sceneAssetName, LoadResourceStatus::NotExist,
                                               "resources are not initialised", userData);
        return;
    }
    auto handle = package->LoadSceneAsync(sceneAssetName, true, true, priority);
    auto start = std::chrono::steady_clock::now();
    std::weak_ptr<SceneHandle> weak = handle;
    handle->OnCompleted([this, weak, sceneAssetName, callbacks = std::move(callbacks),
                         userData = std::move(userData), start](AsyncOperationBase& op) {
        if (op.Status() != EOperationStatus::Succeed) {
            // A scene that could not be read is a failure, not a success without a scene.
            if (callbacks.LoadSceneFailureCallback)
                callbacks.LoadSceneFailureCallback(sceneAssetName, LoadResourceStatus::NotExist, op.Error(),
                                                   userData);
            return;
        }
        float elapsed = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
        if (callbacks.LoadSceneSuccessCallback)
            callbacks.LoadSceneSuccessCallback(sceneAssetName, elapsed, userData);
        // Only a scene that loaded is remembered, so ToUnloadScene finds nothing under a name
        // whose load failed or is still under way.
        if (auto h = weak.lock()) sceneHandles[sceneAssetName] = h;
    });
}

void PackageResourceManager::ToUnloadScene(const std::string& sceneAssetName, UnloadSceneCallbacks,
                                           UserData) {
    auto it = sceneHandles.find(sceneAssetName);
    if (it == sceneHandles.end()) return;
    // The unload is started but not waited for. Erasing the entry right after it makes a second
    // unload of the same name do nothing.
    it->second->UnloadAsync();
    sceneHandles.erase(it);
}

PackageResourceManager::AssetPtr PackageResourceManager::LoadAssetNow(const std::string& assetName,
                                                                      std::string& error) {
    if (!package) {
        error = "resources are not initialised";
        return nullptr;
    }
    // This load bypasses the handle queues, so HasCachedAsset does not see it and ToUnloadAsset
    // has no handle from it to release. Wrap still returns the Asset an earlier load made from the
    // same bytes, if it is alive.
    AssetLoadResult loaded = package->LoadAssetNow(assetName);
    if (!loaded.Object) {
        error = loaded.Error;
        return nullptr;
    }
    return Wrap(*loaded.Object);
}

bool PackageResourceManager::HasCachedAsset(const std::string& assetName) const {
    auto it = assetHandleNameMap.find(assetName);
    // A queued handle is not enough, because a request still under way is in the queue too; at
    // least one must already have its object.
    return it != assetHandleNameMap.end() &&
           std::any_of(it->second.begin(), it->second.end(),
                       [](const auto& h) { return h->GetAssetObject() != nullptr; });
}

bool PackageResourceManager::HasFile(const std::string& assetName) const {
    return package && package->CheckLocationValid(assetName);
}

bool PackageResourceManager::CanUseBuiltin() const {
    if (Mode == static_cast<int>(PlayMode::Offline)) return false;
    // The version file alone decides whether a built-in package counts as present. With the error
    // code, a path that cannot be examined answers false and does not throw.
    const fs::path version = fs::path(m_options.BuildinRoot) / StreamingAssetsDefine::RootFolderName /
                             PackageName / Engine::Assets::PackageManifest::VersionFileName(PackageName);
    std::error_code ec;
    return fs::is_regular_file(version, ec);
}

void PackageResourceManager::Update() {
    // The asset system goes first, so a routine that waits on IsDone can see an operation finished
    // in this same call. The routines here wait for frames and not for time, so a step of zero is
    // enough.
    if (m_assets) m_assets->Update();
    m_routines.BeginFrame(0.0f);
    m_routines.ResumeUpdate();
    m_routines.ResumeEndOfFrame();
}

} // namespace Common::Resource
