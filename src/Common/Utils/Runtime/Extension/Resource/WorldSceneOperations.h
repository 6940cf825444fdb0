// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's own scene loading behind the editor resource manager: a scene is loaded by its
// asset name beside the scenes already there (additively, at the end of the frame) and unloaded
// again; each operation is done once the world has run it.
#include "Common/Utils/Runtime/Extension/Resource/ISceneOperations.h"

namespace Engine::Scene {
class World;
}

namespace Common::Resource {

class WorldSceneOperations : public ISceneOperations {
  public:
    explicit WorldSceneOperations(Engine::Scene::World& world) : m_world(world) {}

    // Only additive loads: a single load replaces the scene this manager's caller lives in.
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& sceneName, bool additive) override;
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& sceneName) override;

  private:
    Engine::Scene::World& m_world;
};

} // namespace Common::Resource
