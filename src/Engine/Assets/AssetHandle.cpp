// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/AssetHandle.h"

namespace Engine::Assets {

// Turns a worker's future into a finished operation: each step polls the future without blocking,
// then stores the object and its bundle and ends the operation.
AssetHandle::AssetHandle(std::string assetPath, std::future<AssetLoadResult> work)
    : m_assetPath(std::move(assetPath)), m_work(std::move(work)) {}

void AssetHandle::Release() {
    m_released = true;
    m_object.reset();
    m_bundle.reset();
}

void AssetHandle::InternalUpdate() {
    if (!IsReady(m_work)) return;
    AssetLoadResult result;
    try {
        result = m_work.get();
    } catch (const std::exception&) {
        result.Error = "asset load cancelled: " + m_assetPath;
    }
    if (!result.Object) {
        Finish(false, result.Error.empty() ? "asset not loaded: " + m_assetPath : result.Error);
        return;
    }
    // After an early Release the result is dropped here, yet the operation still ends as
    // succeeded, so callbacks must expect no object.
    if (!m_released) {
        m_object = std::move(result.Object);
        m_bundle = std::move(result.Bundle);
    }
    Finish(true);
}

} // namespace Engine::Assets
