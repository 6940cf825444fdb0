// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/Utils/Runtime/Extension/Resource/WorldSceneOperations.h"

#include "Engine/Scene/World.h"

namespace Common::Resource {

std::shared_ptr<SceneOperation> WorldSceneOperations::LoadSceneAsync(const std::string& sceneName,
                                                                     bool additive) {
    if (!additive || sceneName.empty()) return nullptr;
    auto op = std::make_shared<SceneOperation>();
    op->AllowSceneActivation = false;
    m_world.LoadSceneAdditive(sceneName, [op](bool ok) {
        // A scene that could not be read never becomes active: the load reports "not ready".
        op->AllowSceneActivation = ok;
        op->IsDone = true;
    });
    return op;
}

std::shared_ptr<SceneOperation> WorldSceneOperations::UnloadSceneAsync(const std::string& sceneName) {
    if (sceneName.empty()) return nullptr;
    auto op = std::make_shared<SceneOperation>();
    m_world.UnloadSceneAdditive(sceneName, [op](bool ok) {
        // A scene that is not loaded is never unloaded: the operation ends without being done.
        op->IsDone = ok;
        op->Ended = !ok;
    });
    return op;
}

} // namespace Common::Resource
