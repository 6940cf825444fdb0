// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A resource manager over plain files: asset addresses ("Assets/Game/UI/UIForm/DialogUI.qobj")
// are read from below a project folder, as they lie in the source tree. Tests use it, and the game
// until asset packages are built. Loads complete on the next Update(), as an asynchronous manager
// would, unless made synchronous. Addresses are outside input: only relative paths below
// "Assets/" without "." or ".." parts, backslashes or NUL bytes are read.
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "Engine/Framework/Resource/IResourceManager.h"

namespace Engine::Framework::Resource {

class FileResourceManager : public IResourceManager {
  public:
    static constexpr std::size_t MaxAssetBytes = 64u << 20;

    explicit FileResourceManager(std::filesystem::path projectFolder, bool synchronous = false);

    void ToInitResources(InitResourcesCompleteCallback callback) override;
    void ToUpdateResources(UpdateResourcesCompleteCallback callback) override;
    void ToLoadAsset(const std::string& assetName, const std::string& assetType, int priority,
                     LoadAssetCallbacks callbacks, UserData userData) override;
    void ToUnloadAsset(const AssetPtr& asset) override;
    void ToLoadScene(const std::string& sceneAssetName, LoadSceneCallbacks callbacks, int priority,
                     UserData userData) override;
    void ToUnloadScene(const std::string& sceneAssetName, UnloadSceneCallbacks callbacks,
                       UserData userData) override;
    bool HasCachedAsset(const std::string& assetName) const override;
    bool HasFile(const std::string& assetName) const override;
    void Update() override;

    // Whether an address may be read at all (see the class comment).
    static bool IsSafeAddress(const std::string& assetName);
    std::size_t PendingCount() const { return m_pending.size(); }

  private:
    void Complete(const std::string& assetName, const std::string& assetType,
                  const LoadAssetCallbacks& callbacks, const UserData& userData) const;

    std::filesystem::path m_root;
    bool m_synchronous;
    std::deque<std::function<void()>> m_pending;
};

} // namespace Engine::Framework::Resource
