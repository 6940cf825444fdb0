// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handle of one asynchronous scene load. The scene's data file is read like an asset; a scene
// loaded with its activation held back waits for ActivateScene before the engine should show it.
// Unloading ends the handle's hold on the scene.
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "Engine/Assets/AssetHandle.h"

namespace Engine::Assets {

class UnloadSceneOperation : public AsyncOperationBase {
  public:
    explicit UnloadSceneOperation(bool valid) : m_valid(valid) {}

  protected:
    void InternalUpdate() override { Finish(m_valid, m_valid ? "" : "scene is not loaded"); }

  private:
    bool m_valid;
};

class SceneHandle : public AsyncOperationBase {
  public:
    SceneHandle(std::string sceneName, bool additive, bool suspendLoad, std::future<AssetLoadResult> work);

    const std::string& SceneName() const { return m_sceneName; }
    bool Additive() const { return m_additive; }
    const std::shared_ptr<const AssetObject>& SceneObject() const { return m_object; }
    bool IsActivated() const { return m_activated; }
    bool ActivateScene();
    // Drops the scene; the returned operation ends at the next pump step.
    std::shared_ptr<UnloadSceneOperation> UnloadAsync();

    // Set by the package: hands new operations to the pump.
    using Registrar = std::function<void(std::shared_ptr<AsyncOperationBase>)>;
    void SetRegistrar(Registrar registrar) { m_registrar = std::move(registrar); }

  protected:
    void InternalUpdate() override;

  private:
    std::string m_sceneName;
    bool m_additive;
    bool m_activated;
    std::future<AssetLoadResult> m_work;
    std::shared_ptr<const AssetObject> m_object;
    std::shared_ptr<const BundleFile> m_bundle;
    Registrar m_registrar;
};

} // namespace Engine::Assets
