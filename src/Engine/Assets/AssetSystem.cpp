// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/AssetSystem.h"

#include <algorithm>

namespace Engine::Assets {

// Owns the worker pool, the packages and the lists of operations. Register queues an operation,
// Update moves the queue into the running list and steps each one, and Destroy, also called by the
// destructor, tears everything down.
AssetSystem::AssetSystem() = default;

AssetSystem::~AssetSystem() {
    Destroy();
}

void AssetSystem::Initialize(AssetSystemSettings settings) {
    if (m_pool) return;
    m_settings = std::move(settings);
    m_pool = std::make_unique<WorkerPool>(m_settings.WorkerThreads);
}

ResourcePackage& AssetSystem::CreatePackage(const std::string& packageName) {
    auto& package = m_packages[packageName];
    if (!package) package = std::make_unique<ResourcePackage>(*this, packageName);
    return *package;
}

ResourcePackage* AssetSystem::GetPackage(const std::string& packageName) {
    auto it = m_packages.find(packageName);
    return it == m_packages.end() ? nullptr : it->second.get();
}

void AssetSystem::Register(std::shared_ptr<AsyncOperationBase> operation) {
    if (operation && !operation->IsDone()) m_added.push_back(std::move(operation));
}

void AssetSystem::Update() {
    // Completion callbacks may start new operations; those are stepped from the next frame on.
    m_operations.insert(m_operations.end(), m_added.begin(), m_added.end());
    m_added.clear();
    // Callbacks run inside Step, so the loop walks a local list; operations not yet done are put
    // back for the next frame.
    auto running = std::move(m_operations);
    m_operations.clear();
    for (auto& op : running)
        if (!op->Step()) m_operations.push_back(op);
}

void AssetSystem::Destroy() {
    if (m_pool) m_pool->Stop();
    m_operations.clear();
    m_added.clear();
    m_default = nullptr;
    m_packages.clear();
    // Without a pool Initialize works again, as it returns early while one exists.
    m_pool.reset();
}

} // namespace Engine::Assets
