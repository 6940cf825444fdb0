// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Resource/ResourceComponent.h"

#include "Engine/Core/Log.h"

namespace Engine::Framework::Resource {

// Hands asset, scene and initialisation requests to the one manager it owns, once it has checked
// that there is a manager and that the name is not empty. A load that fails these checks is
// answered before the call returns; one that passes moves on with its callbacks, and the manager
// answers it. InitResources wraps its callback to set the initialised flag, which LoadAssetNow
// requires and the callback loads do not. An initialisation started ahead waits in a shared record
// until the next InitResources claims it.
ResourceComponent::ResourceComponent() : m_alive(std::make_shared<bool>(true)) {}

ResourceComponent::ResourceComponent(std::unique_ptr<IResourceManager> manager) : ResourceComponent() {
    m_manager = std::move(manager);
}

ResourceComponent::~ResourceComponent() {
    *m_alive = false;
    // The flag already reads false here, so an init callback fired while the manager is being
    // destroyed returns before it touches this object.
    m_manager.reset();
}

// The initialised flag and a run started ahead belong to the former manager, so both are cleared
// with it.
void ResourceComponent::SetResourceManager(std::unique_ptr<IResourceManager> manager) {
    m_manager = std::move(manager);
    m_initialized = false;
    m_ahead.reset();
}

void ResourceComponent::InitResourcesAhead() {
    if (!m_manager) return;
    // The callback below shares this record, so it stays valid even after m_ahead lets go of it.
    auto ahead = std::make_shared<Ahead>();
    m_ahead.reset(); // an earlier one is not taken over: this one starts anew
    InitResources([ahead] {
        ahead->done = true;
        // Nobody may have claimed the run yet; then there is nothing to call, and done alone tells
        // the later InitResources.
        if (auto callback = std::move(ahead->waiting)) callback();
    });
    // Stored only after the call: set earlier, InitResources would find this very record and wait
    // on it without asking the manager. A completion during the call is not lost, since done is
    // already true.
    m_ahead = std::move(ahead);
}

// Without a manager this only logs; the callback is not called.
void ResourceComponent::InitResources(InitResourcesCompleteCallback callback) {
    if (!m_manager) {
        Log::Error("ResourceComponent: no resource manager to initialise");
        return;
    }
    // The move empties m_ahead, so a run is claimed once and the next call asks the manager again.
    // A finished run calls back before this returns, an unfinished one keeps the callback until it
    // completes.
    if (auto ahead = std::move(m_ahead)) {
        if (!ahead->done)
            ahead->waiting = std::move(callback);
        else if (callback)
            callback();
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    m_manager->ToInitResources([this, alive, callback = std::move(callback)] {
        auto a = alive.lock();
        if (!a || !*a) return;
        // Set before the callback, so that the callback itself can already use LoadAssetNow.
        m_initialized = true;
        if (callback) callback();
    });
}

void ResourceComponent::UpdateResources(UpdateResourcesCompleteCallback callback) {
    if (!m_manager) {
        Log::Error("ResourceComponent: no resource manager to update");
        if (callback) callback(false);
        return;
    }
    m_manager->ToUpdateResources(std::move(callback));
}

void ResourceComponent::LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks,
                                  UserData userData) {
    LoadAsset(assetName, {}, 0, std::move(callbacks), std::move(userData));
}

void ResourceComponent::LoadAsset(const std::string& assetName, const std::string& assetType, int priority,
                                  LoadAssetCallbacks callbacks, UserData userData) {
    // Reads the callbacks and user data by reference, so it may run only before they are moved to
    // the manager below.
    const auto fail = [&](const std::string& why) {
        Log::Error("ResourceComponent: cannot load '" + assetName + "': " + why);
        if (callbacks.LoadAssetFailureCallback)
            callbacks.LoadAssetFailureCallback(assetName, LoadResourceStatus::NotExist, why, userData);
    };
    if (assetName.empty()) return fail("Asset name is invalid.");
    if (!m_manager) return fail("no resource manager");
    m_manager->ToLoadAsset(assetName, assetType, priority, std::move(callbacks), std::move(userData));
}

AssetPtr ResourceComponent::LoadAssetNow(const std::string& assetName, std::string& error) {
    if (assetName.empty()) {
        error = "Asset name is invalid.";
        return nullptr;
    }
    if (!m_manager || !m_initialized) {
        error = "resources are not initialised";
        return nullptr;
    }
    return m_manager->LoadAssetNow(assetName, error);
}

// A null asset is ignored, so callers can pass on the result of a failed load unchecked.
void ResourceComponent::UnloadAsset(const AssetPtr& asset) {
    if (!m_manager || !asset) return;
    m_manager->ToUnloadAsset(asset);
}

void ResourceComponent::LoadScene(const std::string& sceneAssetName, LoadSceneCallbacks callbacks,
                                  int priority, UserData userData) {
    if (sceneAssetName.empty() || !m_manager) {
        const std::string why =
            sceneAssetName.empty() ? "Scene asset name is invalid." : "no resource manager";
        Log::Error("ResourceComponent: cannot load scene '" + sceneAssetName + "': " + why);
        if (callbacks.LoadSceneFailureCallback)
            callbacks.LoadSceneFailureCallback(sceneAssetName, LoadResourceStatus::NotExist, why, userData);
        return;
    }
    m_manager->ToLoadScene(sceneAssetName, std::move(callbacks), priority, std::move(userData));
}

void ResourceComponent::UnloadScene(const std::string& sceneAssetName, UnloadSceneCallbacks callbacks,
                                    UserData userData) {
    if (sceneAssetName.empty() || !m_manager) {
        if (callbacks.UnloadSceneFailureCallback)
            callbacks.UnloadSceneFailureCallback(sceneAssetName, userData);
        return;
    }
    m_manager->ToUnloadScene(sceneAssetName, std::move(callbacks), std::move(userData));
}

bool ResourceComponent::HasAsset(const std::string& assetName) const {
    return m_manager && !assetName.empty() && m_manager->HasFile(assetName);
}

bool ResourceComponent::HasCachedAsset(const std::string& assetName) const {
    return m_manager && !assetName.empty() && m_manager->HasCachedAsset(assetName);
}

void ResourceComponent::Update() {
    if (m_manager) m_manager->Update();
}

} // namespace Engine::Framework::Resource
