// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editor resource manager needs of the engine's scene manager: load a scene by name
// (additively or not) and unload it, each as an operation that is polled until it is done.
#include <memory>
#include <string>

namespace Common::Resource {

struct SceneOperation {
    bool IsDone = false;
    bool AllowSceneActivation = true;
    // The operation is over without being done (an unload of a scene that is not loaded).
    bool Ended = false;
};

class ISceneOperations {
  public:
    virtual ~ISceneOperations() = default;
    // Nothing when the engine cannot start the operation.
    virtual std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& sceneName, bool additive) = 0;
    virtual std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& sceneName) = 0;
};

} // namespace Common::Resource
