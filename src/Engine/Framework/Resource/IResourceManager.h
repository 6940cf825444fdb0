// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resource manager that stands behind the resource service. The service forwards its six
// operations (initialise, update, load asset, unload asset, load scene, unload scene) and two
// queries to one manager: the package manager adapter in a shipped game, the editor manager while
// authoring, a plain-files manager in tests. Everything here runs on the main thread; a manager
// that works asynchronously reports its completions from Update(), which the service calls once
// per frame.
#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Framework::Resource {

// Why a load failed, as the failure callbacks report it.
enum class LoadResourceStatus {
    Success,
    NotExist,        // "does not exist"
    NotReady,        // "not ready"
    DependencyError, // "dependency error"
    TypeError,       // "type error"
    AssetError,      // "asset error"
};

inline std::string_view StatusText(LoadResourceStatus status) {
    switch (status) {
    case LoadResourceStatus::Success:
        return "success";
    case LoadResourceStatus::NotExist:
        return "does not exist";
    case LoadResourceStatus::NotReady:
        return "not ready";
    case LoadResourceStatus::DependencyError:
        return "dependency error";
    case LoadResourceStatus::TypeError:
        return "type error";
    case LoadResourceStatus::AssetError:
        return "asset error";
    }
    return "unknown";
}

// A loaded asset: its address ("Assets/Game/UI/MainUIForm.prefab"), its type name and its bytes
// (a template, a picture, a data asset). Consumers decode the bytes; the instance id is what an
// unload uses to find the asset's name again. Several holders keep the same asset (the manager's
// handle, the caller, a decoder's cache), hence the shared pointer.
class Asset {
  public:
    Asset(std::string name, std::string type, std::shared_ptr<const std::vector<std::uint8_t>> bytes)
        : m_name(std::move(name)), m_type(std::move(type)), m_bytes(std::move(bytes)),
          m_instanceId(NextInstanceId()) {}

    const std::string& Name() const { return m_name; }
    const std::string& Type() const { return m_type; }
    std::span<const std::uint8_t> Bytes() const {
        return m_bytes ? std::span<const std::uint8_t>(*m_bytes) : std::span<const std::uint8_t>();
    }
    std::string_view Text() const {
        auto b = Bytes();
        return {reinterpret_cast<const char*>(b.data()), b.size()};
    }
    // Unique per object for the whole run, never reused.
    std::int64_t InstanceId() const { return m_instanceId; }

  private:
    static std::int64_t NextInstanceId() {
        static std::atomic<std::int64_t> next{1};
        return next++;
    }
    std::string m_name;
    std::string m_type;
    std::shared_ptr<const std::vector<std::uint8_t>> m_bytes;
    std::int64_t m_instanceId;
};
using AssetPtr = std::shared_ptr<const Asset>;

// Whatever the requester passes along; handed back untouched in its callback.
using UserData = std::any;

using InitResourcesCompleteCallback = std::function<void()>;
using UpdateResourcesCompleteCallback = std::function<void(bool result)>;

// A callback that is left empty is simply not called.
struct LoadAssetCallbacks {
    std::function<void(const std::string& assetName, const AssetPtr& asset, float duration,
                       const UserData& userData)>
        LoadAssetSuccessCallback;
    std::function<void(const std::string& assetName, LoadResourceStatus status,
                       const std::string& errorMessage, const UserData& userData)>
        LoadAssetFailureCallback;
    bool Empty() const { return !LoadAssetSuccessCallback && !LoadAssetFailureCallback; }
};

struct LoadSceneCallbacks {
    std::function<void(const std::string& sceneAssetName, float duration, const UserData& userData)>
        LoadSceneSuccessCallback;
    std::function<void(const std::string& sceneAssetName, LoadResourceStatus status,
                       const std::string& errorMessage, const UserData& userData)>
        LoadSceneFailureCallback;
    bool Empty() const { return !LoadSceneSuccessCallback && !LoadSceneFailureCallback; }
};

struct UnloadSceneCallbacks {
    std::function<void(const std::string& sceneAssetName, const UserData& userData)>
        UnloadSceneSuccessCallback;
    std::function<void(const std::string& sceneAssetName, const UserData& userData)>
        UnloadSceneFailureCallback;
    bool Empty() const { return !UnloadSceneSuccessCallback && !UnloadSceneFailureCallback; }
};

class IResourceManager {
  public:
    virtual ~IResourceManager() = default;

    // The resource-initialisation procedure waits for the callback; a manager may never call it
    // (a package that cannot reach its server), and then the run waits.
    virtual void ToInitResources(InitResourcesCompleteCallback initResourcesCompleteCallback) = 0;
    virtual void ToUpdateResources(UpdateResourcesCompleteCallback updateResourcesCompleteCallback) = 0;

    // assetType is a type name ("Texture", "Template", "TextAsset"); empty accepts any type.
    virtual void ToLoadAsset(const std::string& assetName, const std::string& assetType, int priority,
                             LoadAssetCallbacks loadAssetCallbacks, UserData userData) = 0;
    virtual void ToUnloadAsset(const AssetPtr& asset) = 0;

    virtual void ToLoadScene(const std::string& sceneAssetName, LoadSceneCallbacks loadSceneCallbacks,
                             int priority, UserData userData) = 0;
    virtual void ToUnloadScene(const std::string& sceneAssetName, UnloadSceneCallbacks unloadSceneCallbacks,
                               UserData userData) = 0;

    // Loads an asset on the calling thread (pictures needed for the frame being drawn); none, with
    // the reason in error, when the manager cannot or does not load synchronously.
    virtual AssetPtr LoadAssetNow(const std::string& assetName, std::string& error) {
        error = "this resource manager loads no asset synchronously: " + assetName;
        return nullptr;
    }

    virtual bool HasCachedAsset(const std::string& assetName) const = 0;
    virtual bool HasFile(const std::string& assetName) const = 0;

    // Called once per frame on the main thread; asynchronous completions are delivered here.
    virtual void Update() {}
};

} // namespace Engine::Framework::Resource
