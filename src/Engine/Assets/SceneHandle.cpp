// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/SceneHandle.h"

namespace Engine::Assets {

// Polls a future for the scene's data, keeps the object and bundle it delivers, and gives both up
// when an unload is requested.
SceneHandle::SceneHandle(std::string sceneName, bool additive, bool suspendLoad,
                         std::future<AssetLoadResult> work)
    : m_sceneName(std::move(sceneName)), m_additive(additive), m_activated(!suspendLoad),
      m_work(std::move(work)) {}

bool SceneHandle::ActivateScene() {
    if (!m_object) return false;
    m_activated = true;
    return true;
}

std::shared_ptr<UnloadSceneOperation> SceneHandle::UnloadAsync() {
    // Read before the reset below, because it decides whether the unload operation succeeds or
    // ends with an error.
    bool valid = m_object != nullptr;
    m_object.reset();
    m_bundle.reset();
    m_activated = false;
    auto op = std::make_shared<UnloadSceneOperation>(valid);
    if (m_registrar)
        m_registrar(op);
    else
        op->Step();
    return op;
}

void SceneHandle::InternalUpdate() {
    if (!IsReady(m_work)) return;
    AssetLoadResult result;
    try {
        // get() rethrows what the job threw, or a broken promise if the job was dropped unrun, so
        // the handle still finishes.
        result = m_work.get();
    } catch (const std::exception&) {
        result.Error = "scene load cancelled: " + m_sceneName;
    }
    if (!result.Object) {
        Finish(false, result.Error);
        return;
    }
    m_object = std::move(result.Object);
    m_bundle = std::move(result.Bundle);
    Finish(true);
}

} // namespace Engine::Assets
