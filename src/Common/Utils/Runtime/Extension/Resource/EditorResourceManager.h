// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resource manager used while authoring: assets are plain files of the project folder and are
// not loaded through it; it only checks names (with the exact letter case of the files on disk)
// and reports failures, initialises at once, and loads scenes by name through the engine.
#include <memory>
#include <string>
#include <vector>

#include "Common/Utils/Runtime/Extension/Resource/ISceneOperations.h"
#include "Engine/Framework/Resource/IResourceManager.h"

namespace Common::Resource {

class EditorResourceManager : public Engine::Framework::Resource::IResourceManager {
  public:
    using UserData = Engine::Framework::Resource::UserData;

    static const int AssetsStringLength;

    // dataPath is the application's data folder, the project's "Assets" folder. projectFiles, when
    // given, is the authoring environment's own loading of project files: a name that passes the
    // checks below is loaded through it; without it nothing is loaded.
    explicit EditorResourceManager(
        std::string dataPath, std::shared_ptr<ISceneOperations> scenes = nullptr,
        std::unique_ptr<Engine::Framework::Resource::IResourceManager> projectFiles = nullptr);

    void ToInitResources(Engine::Framework::Resource::InitResourcesCompleteCallback callback) override;
    void ToUpdateResources(Engine::Framework::Resource::UpdateResourcesCompleteCallback callback) override;
    void ToLoadAsset(const std::string& assetName, const std::string& assetType, int priority,
                     Engine::Framework::Resource::LoadAssetCallbacks loadAssetCallbacks,
                     UserData userData) override;
    void ToUnloadAsset(const Engine::Framework::Resource::AssetPtr&) override {}
    // The same checks, then the project files' own loading when it answers at once.
    Engine::Framework::Resource::AssetPtr LoadAssetNow(const std::string& assetName,
                                                       std::string& error) override;
    void ToLoadScene(const std::string& sceneAssetName,
                     Engine::Framework::Resource::LoadSceneCallbacks callbacks, int priority,
                     UserData userData) override;
    void ToUnloadScene(const std::string& sceneAssetName,
                       Engine::Framework::Resource::UnloadSceneCallbacks callbacks,
                       UserData userData) override;
    bool HasCachedAsset(const std::string&) const override { return false; }
    bool HasFile(const std::string& assetName) const override;
    // Polls the engine's scene operations.
    void Update() override;

  private:
    struct Pending {
        std::shared_ptr<SceneOperation> Operation;
        std::string SceneName;
        bool Load;
        Engine::Framework::Resource::LoadSceneCallbacks LoadCallbacks;
        Engine::Framework::Resource::UnloadSceneCallbacks UnloadCallbacks;
        UserData Data;
    };
    void Complete(const Pending& p);

    std::string m_dataPath;
    std::shared_ptr<ISceneOperations> m_scenes;
    std::unique_ptr<Engine::Framework::Resource::IResourceManager> m_projectFiles;
    std::vector<Pending> m_pending;
};

} // namespace Common::Resource
