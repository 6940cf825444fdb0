// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resource manager of a built game: every asset of the game lies in the package
// "DefaultPackage" of the asset package manager, initialised in one of four play modes (Mode:
// 0 editor simulation, 1 offline, 2 host, 3 web). It turns the package's handles into the resource
// service's callbacks, one handle per load request, released oldest first by unloads.
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Common/Utils/Runtime/Extension/Resource/IResourceRecovery.h"
#include "Common/Utils/Runtime/Extension/Resource/ResourceOptions.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Framework/Resource/IResourceManager.h"
#include "Engine/Scene/RoutineScheduler.h"

namespace Common::Resource {

class PackageResourceManager : public Engine::Framework::Resource::IResourceManager,
                               public IResourceRecovery {
  public:
    using AssetPtr = Engine::Framework::Resource::AssetPtr;
    using UserData = Engine::Framework::Resource::UserData;

    // Where the package's files lie on the asset server.
    class RemoteServices : public Engine::Assets::IRemoteServices {
      public:
        RemoteServices(std::string defaultHostServer, std::string fallbackHostServer)
            : _defaultHostServer(std::move(defaultHostServer)),
              _fallbackHostServer(std::move(fallbackHostServer)) {}
        std::string GetRemoteMainURL(const std::string& fileName) override {
            return _defaultHostServer + "/" + fileName;
        }
        std::string GetRemoteFallbackURL(const std::string& fileName) override {
            return _fallbackHostServer + "/" + fileName;
        }

      private:
        std::string _defaultHostServer;
        std::string _fallbackHostServer;
    };

    // Bundle files that carry 32 leading bytes before the bundle data.
    class FileOffsetDecryption : public Engine::Assets::IDecryptionServices {
      public:
        static std::uint64_t GetFileOffset() { return 32; }
        Engine::Assets::DecryptResult
        LoadAssetBundle(const Engine::Assets::DecryptFileInfo& fileInfo) override;
        std::future<Engine::Assets::DecryptResult>
        LoadAssetBundleAsync(const Engine::Assets::DecryptFileInfo& fileInfo) override;
    };

    // Bundle files scrambled byte by byte, read through a BundleStream. No play mode selects it.
    class FileStreamDecryption : public Engine::Assets::IDecryptionServices {
      public:
        explicit FileStreamDecryption(std::uint8_t key) : m_key(key) {}
        static std::size_t GetManagedReadBufferSize() { return 1024; }
        Engine::Assets::DecryptResult
        LoadAssetBundle(const Engine::Assets::DecryptFileInfo& fileInfo) override;
        std::future<Engine::Assets::DecryptResult>
        LoadAssetBundleAsync(const Engine::Assets::DecryptFileInfo& fileInfo) override;

      private:
        std::uint8_t m_key;
    };

    static constexpr const char* PackageName = "DefaultPackage";

    explicit PackageResourceManager(ResourceOptions options);
    ~PackageResourceManager() override;

    void ToInitResources(Engine::Framework::Resource::InitResourcesCompleteCallback callback) override;
    void ToUpdateResources(Engine::Framework::Resource::UpdateResourcesCompleteCallback callback) override;
    void ToLoadAsset(const std::string& assetName, const std::string& assetType, int priority,
                     Engine::Framework::Resource::LoadAssetCallbacks loadAssetCallbacks,
                     UserData userData) override;
    void ToUnloadAsset(const AssetPtr& asset) override;
    void ToLoadScene(const std::string& sceneAssetName,
                     Engine::Framework::Resource::LoadSceneCallbacks callbacks, int priority,
                     UserData userData) override;
    void ToUnloadScene(const std::string& sceneAssetName,
                       Engine::Framework::Resource::UnloadSceneCallbacks callbacks,
                       UserData userData) override;
    // Not tracked by the handle queues: what it returns lives as long as the caller keeps it.
    AssetPtr LoadAssetNow(const std::string& assetName, std::string& error) override;
    bool HasCachedAsset(const std::string& assetName) const override;
    bool HasFile(const std::string& assetName) const override;
    // Steps the package manager's operations, then this manager's routines.
    void Update() override;

    const std::optional<ResourceFailure>& InitFailure() const override { return m_initFailure; }
    bool CanUseBuiltin() const override;
    void UseBuiltin() override { Mode = static_cast<int>(PlayMode::Offline); }

    int Mode;

    // Inspection, for tests and the console.
    const std::map<std::string, std::deque<std::shared_ptr<Engine::Assets::AssetHandle>>>&
    AssetHandles() const {
        return assetHandleNameMap;
    }
    Engine::Assets::ResourcePackage* Package() const { return package; }
    const std::optional<std::string>& PackageVersion() const { return packageVersion; }

  private:
    Engine::Scene::Routine InitRoutine(Engine::Assets::InitializeParameters parameters, bool reportOutcome,
                                       Engine::Framework::Resource::InitResourcesCompleteCallback callback,
                                       bool downloadEverything = false);
    Engine::Scene::Routine
    UpdateRoutine(Engine::Framework::Resource::UpdateResourcesCompleteCallback callback);
    void OnAssetLoaded(const std::shared_ptr<Engine::Assets::AssetHandle>& handle,
                       const std::string& assetName,
                       const Engine::Framework::Resource::LoadAssetCallbacks& callbacks,
                       const UserData& userData, std::chrono::steady_clock::time_point start);
    AssetPtr Wrap(const Engine::Assets::AssetObject& object);
    std::string RemoteFolder(const char* platform) const;

    ResourceOptions m_options;
    std::unique_ptr<Engine::Assets::AssetSystem> m_assets;
    Engine::Assets::ResourcePackage* package = nullptr;
    std::map<std::string, std::deque<std::shared_ptr<Engine::Assets::AssetHandle>>> assetHandleNameMap;
    std::map<std::int64_t, std::string> assetInstanceIdNameMap;
    std::map<std::string, std::shared_ptr<Engine::Assets::SceneHandle>> sceneHandles;
    std::optional<std::string> packageVersion;
    std::optional<ResourceFailure> m_initFailure;
    // One engine object per loaded package object, keyed by its bytes (kept alive by the object).
    std::map<const void*, std::weak_ptr<const Engine::Framework::Resource::Asset>> m_wrapped;
    Engine::Scene::RoutineScheduler m_routines; // last: stopped before anything it touches goes
};

} // namespace Common::Resource
