// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The asset package manager: packages by name, a default package, the worker threads, and the
// pump that steps every running operation once per frame on the main thread (completions are
// reported only from Update).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AsyncOperation.h"
#include "Engine/Assets/HttpClient.h"
#include "Engine/Assets/ResourcePackage.h"
#include "Engine/Assets/WorkerPool.h"

namespace Engine::Assets {

struct AssetSystemSettings {
    std::string BuildinRoot; // folder holding one sub-folder per built-in package
    std::string CacheRoot;   // folder holding one cache sub-folder per package
    unsigned WorkerThreads = 4;
    TransferLimits Limits; // of every request to the asset server
};

class AssetSystem {
  public:
    // The folder name of the packages among the application's built-in files.
    static constexpr const char* DefaultBuildinFolderName = "Packages";

    AssetSystem();
    ~AssetSystem();
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    void Initialize(AssetSystemSettings settings);
    bool Initialized() const { return m_pool != nullptr; }
    const AssetSystemSettings& Settings() const { return m_settings; }

    // Creates the package, or returns the one of that name.
    ResourcePackage& CreatePackage(const std::string& packageName);
    ResourcePackage* GetPackage(const std::string& packageName);
    void SetDefaultPackage(ResourcePackage& package) { m_default = &package; }
    ResourcePackage* DefaultPackage() const { return m_default; }

    // Once per frame, main thread.
    void Update();
    // Stops the workers (running downloads give up) and drops every package.
    void Destroy();

    void Register(std::shared_ptr<AsyncOperationBase> operation);
    WorkerPool& Pool() { return *m_pool; }
    std::size_t RunningOperations() const { return m_operations.size() + m_added.size(); }

  private:
    AssetSystemSettings m_settings;
    std::unique_ptr<WorkerPool> m_pool;
    std::map<std::string, std::unique_ptr<ResourcePackage>> m_packages;
    ResourcePackage* m_default = nullptr;
    std::vector<std::shared_ptr<AsyncOperationBase>> m_operations;
    std::vector<std::shared_ptr<AsyncOperationBase>> m_added;
};

} // namespace Engine::Assets
