// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resource service: every asset, scene and resource initialisation of the game goes through
// it to one pluggable resource manager (the package adapter in a shipped game, the plain-files
// manager in tests). The service adds what every manager would otherwise repeat: requests made
// before a manager is set fail through their failure callbacks instead of vanishing, empty asset
// names are refused, and Update() lets the manager deliver its completions once per frame.
#include <memory>
#include <string>

#include "Engine/Framework/Resource/IResourceManager.h"

namespace Engine::Framework::Resource {

class ResourceComponent {
  public:
    ResourceComponent();
    explicit ResourceComponent(std::unique_ptr<IResourceManager> manager);
    ~ResourceComponent();
    ResourceComponent(const ResourceComponent&) = delete;
    ResourceComponent& operator=(const ResourceComponent&) = delete;

    void SetResourceManager(std::unique_ptr<IResourceManager> manager);
    IResourceManager* ResourceManager() const { return m_manager.get(); }

    void InitResources(InitResourcesCompleteCallback callback);
    // Starts the manager's initialisation before anyone asks for it (while the rest of the
    // application starts), so that it may be done by then: the next InitResources takes it over,
    // its callback coming at once when it is done, later, or never (as for a failed one) like the
    // manager's own; the one after starts anew, as a retry does.
    void InitResourcesAhead();
    void UpdateResources(UpdateResourcesCompleteCallback callback);
    // True once a manager reported its initialisation complete.
    bool Initialized() const { return m_initialized; }

    void LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks, UserData userData = {});
    void LoadAsset(const std::string& assetName, const std::string& assetType, int priority,
                   LoadAssetCallbacks callbacks, UserData userData = {});
    // On the calling thread; none (and the reason) before the manager reported its initialisation.
    AssetPtr LoadAssetNow(const std::string& assetName, std::string& error);
    void UnloadAsset(const AssetPtr& asset);
    void LoadScene(const std::string& sceneAssetName, LoadSceneCallbacks callbacks, int priority = 0,
                   UserData userData = {});
    void UnloadScene(const std::string& sceneAssetName, UnloadSceneCallbacks callbacks = {},
                     UserData userData = {});

    bool HasAsset(const std::string& assetName) const;
    bool HasCachedAsset(const std::string& assetName) const;

    void Update();

  private:
    std::unique_ptr<IResourceManager> m_manager;
    bool m_initialized = false;
    struct Ahead {
        bool done = false;
        InitResourcesCompleteCallback waiting;
    };
    std::shared_ptr<Ahead> m_ahead; // started by InitResourcesAhead, not taken over yet
    std::shared_ptr<bool> m_alive;  // lets a late init callback see that the service is gone
};

} // namespace Engine::Framework::Resource
