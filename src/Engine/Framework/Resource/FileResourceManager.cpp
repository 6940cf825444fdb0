// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Resource/FileResourceManager.h"

#include <fstream>
#include <system_error>
#include <vector>

namespace Engine::Framework::Resource {

// Serves asset loads by reading files below m_root, with no cache and no scene support.
// ToLoadAsset either runs Complete at once or queues it in m_pending, and Update later runs the
// queue in request order. Complete checks the address, reads the file and reports through one of
// the two callbacks, so a bad name or a missing file surfaces there and not at the request. Queued
// jobs hold a pointer to this manager, which must therefore stay in place while they wait.
FileResourceManager::FileResourceManager(std::filesystem::path projectFolder, bool synchronous)
    : m_root(std::move(projectFolder)), m_synchronous(synchronous) {}

// Checks the text of the address part by part without touching the disk. "Assets/UI/../x" fails at
// its third part, and "Assets//x" at the empty one.
bool FileResourceManager::IsSafeAddress(const std::string& assetName) {
    if (assetName.rfind("Assets/", 0) != 0) return false;
    if (assetName.find('\0') != std::string::npos || assetName.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash is caught: for "Assets/" start equals the
    // length, the last part is empty and the address is refused.
    while (start <= assetName.size()) {
        std::size_t slash = assetName.find('/', start);
        std::string part =
            assetName.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

// Plain files need no preparation, so the callback runs before this returns, even when loads are
// asynchronous.
void FileResourceManager::ToInitResources(InitResourcesCompleteCallback callback) {
    if (callback) callback();
}

void FileResourceManager::ToUpdateResources(UpdateResourcesCompleteCallback callback) {
    if (callback) callback(true);
}

bool FileResourceManager::HasFile(const std::string& assetName) const {
    if (!IsSafeAddress(assetName)) return false;
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be examined counts as no file.
    return std::filesystem::is_regular_file(m_root / assetName, ec);
}

bool FileResourceManager::HasCachedAsset(const std::string&) const {
    return false;
}

void FileResourceManager::Complete(const std::string& assetName, const std::string& assetType,
                                   const LoadAssetCallbacks& callbacks, const UserData& userData) const {
    const auto fail = [&](const std::string& message) {
        if (callbacks.LoadAssetFailureCallback)
            callbacks.LoadAssetFailureCallback(assetName, LoadResourceStatus::NotExist, message, userData);
    };
    if (!IsSafeAddress(assetName)) return fail("Asset name '" + assetName + "' is invalid.");
    if (!HasFile(assetName)) return fail("Asset '" + assetName + "' is not exist.");
    std::ifstream in(m_root / assetName, std::ios::binary);
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    char buffer[16384];
    // The last read usually comes up short and ends the loop, but gcount still tells how much
    // arrived: 20000 bytes come as 16384 and then 3616.
    while (in) {
        in.read(buffer, sizeof buffer);
        bytes->insert(bytes->end(), buffer, buffer + in.gcount());
        // Tested after every block, so an oversized file is dropped at most one block past the
        // limit. A file of exactly MaxAssetBytes still loads.
        if (bytes->size() > MaxAssetBytes) return fail("Asset '" + assetName + "' is too large.");
    }
    if (in.bad()) return fail("Asset '" + assetName + "' could not be read.");
    // Each load builds a new Asset with its own instance id, even for an address loaded before.
    auto asset = std::make_shared<Asset>(assetName, assetType, std::move(bytes));
    if (callbacks.LoadAssetSuccessCallback)
        callbacks.LoadAssetSuccessCallback(assetName, asset, 0.0f, userData);
}

void FileResourceManager::ToLoadAsset(const std::string& assetName, const std::string& assetType, int,
                                      LoadAssetCallbacks callbacks, UserData userData) {
    // With neither callback set nobody could receive the result, so the file is not read.
    if (callbacks.Empty()) return;
    if (m_synchronous) return Complete(assetName, assetType, callbacks, userData);
    // The name and type are captured by value because the caller's strings may be gone by the next
    // Update.
    m_pending.push_back(
        [this, assetName, assetType, callbacks = std::move(callbacks), userData = std::move(userData)] {
            Complete(assetName, assetType, callbacks, userData);
        });
}

// Nothing to release here: the manager keeps no reference, and the bytes go when the last holder
// drops its pointer.
void FileResourceManager::ToUnloadAsset(const AssetPtr&) {}

// Fails within the call itself and is never queued, whatever m_synchronous says.
void FileResourceManager::ToLoadScene(const std::string& sceneAssetName, LoadSceneCallbacks callbacks, int,
                                      UserData userData) {
    if (callbacks.LoadSceneFailureCallback)
        callbacks.LoadSceneFailureCallback(sceneAssetName, LoadResourceStatus::NotReady,
                                           "scenes are not loaded as plain files", userData);
}

void FileResourceManager::ToUnloadScene(const std::string& sceneAssetName, UnloadSceneCallbacks callbacks,
                                        UserData userData) {
    if (callbacks.UnloadSceneFailureCallback) callbacks.UnloadSceneFailureCallback(sceneAssetName, userData);
}

void FileResourceManager::Update() {
    // Only what was queued before this pass: a callback that loads again waits for the next frame.
    std::size_t n = m_pending.size();
    // The emptiness test covers a callback that calls Update itself and drains the queue while n
    // is still above zero.
    while (n-- > 0 && !m_pending.empty()) {
        // Taken off the queue before it runs, since the job may add to m_pending or re-enter
        // Update and must not be run twice.
        auto job = std::move(m_pending.front());
        m_pending.pop_front();
        job();
    }
}

} // namespace Engine::Framework::Resource
