// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/Utils/Runtime/Extension/Resource/EditorResourceManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <optional>

namespace Common::Resource {
namespace fs = std::filesystem;
using namespace Engine::Framework::Resource;

// Answers asset requests by checking the name against the folders on disk, then passes good names
// to m_projectFiles when there is one. Scene requests become entries in m_pending instead; Update
// polls them and gives the finished ones to Complete, so scene callbacks come only while Update
// keeps being called. Asset names begin with "Assets/" and m_dataPath ends in that same folder, so
// HasFile cuts the 6 characters counted here before it joins the two.
const int EditorResourceManager::AssetsStringLength = static_cast<int>(std::string_view("Assets").size());

namespace {

// Folder and file names match the way the authoring platforms' file systems do, ignoring letter
// case; the exact case is checked on the whole path afterwards.
bool NameMatches(const std::string& entry, const std::string& part) {
    // The sizes are compared first because this form of std::equal reads as many characters from
    // part as entry has, and would run past the end of a shorter part.
    return entry.size() == part.size() &&
           std::equal(entry.begin(), entry.end(), part.begin(), [](char a, char b) {
               // tolower accepts only unsigned char values and EOF, so the negative chars found in
               // UTF-8 names have to be cast.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The single entry of folder named like part (directories or files), or nothing.
std::optional<fs::path> OnlyMatch(const fs::path& folder, const std::string& part, bool directories) {
    std::optional<fs::path> found;
    int count = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        bool kind = directories ? entry.is_directory(ec) : entry.is_regular_file(ec);
        if (kind && NameMatches(entry.path().filename().string(), part)) {
            found = entry.path();
            ++count;
        }
    }
    // Two entries that differ only in case, such as Icon.png and icon.png, make count 2 and are
    // refused, even if one of them is spelled exactly like part. A folder that cannot be opened
    // leaves ec set and is refused too.
    if (ec || count != 1) return std::nullopt;
    return found;
}

// Empty parts are kept: "/a/b" gives "", "a" and "b", and the empty first part tells HasFile that
// the path is absolute.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        auto slash = s.find('/', start);
        parts.push_back(s.substr(start, slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

} // namespace

EditorResourceManager::EditorResourceManager(std::string dataPath, std::shared_ptr<ISceneOperations> scenes,
                                             std::unique_ptr<IResourceManager> projectFiles)
    : m_dataPath(fs::absolute(dataPath).lexically_normal().generic_string()), m_scenes(std::move(scenes)),
      m_projectFiles(std::move(projectFiles)) {
    // A trailing slash would shift the cut in HasFile: "/p/Assets/" less 6 characters is "/p/A",
    // where "/p/Assets" gives the wanted "/p/".
    while (m_dataPath.size() > 1 && m_dataPath.back() == '/')
        m_dataPath.pop_back();
}

void EditorResourceManager::ToInitResources(InitResourcesCompleteCallback callback) {
    if (callback) callback();
}

void EditorResourceManager::ToUpdateResources(UpdateResourcesCompleteCallback callback) {
    if (callback) callback(true);
}

void EditorResourceManager::ToLoadAsset(const std::string& assetName, const std::string& assetType,
                                        int priority, LoadAssetCallbacks callbacks, UserData userData) {
    // Empty callbacks end the request before the checks, and m_projectFiles is not asked either.
    if (callbacks.Empty()) return;
    auto fail = [&](const std::string& message) {
        if (callbacks.LoadAssetFailureCallback)
            callbacks.LoadAssetFailureCallback(assetName, LoadResourceStatus::NotExist, message, userData);
    };
    if (assetName.empty()) return fail("Asset name is invalid.");
    if (!assetName.starts_with("Assets/")) return fail("Asset name '" + assetName + "' is invalid.");
    if (!HasFile(assetName)) return fail("Asset '" + assetName + "' is not exist.");
    // Loading project files is available only inside the authoring environment.
    if (m_projectFiles)
        m_projectFiles->ToLoadAsset(assetName, assetType, priority, std::move(callbacks), userData);
}

AssetPtr EditorResourceManager::LoadAssetNow(const std::string& assetName, std::string& error) {
    AssetPtr loaded;
    LoadAssetCallbacks callbacks;
    callbacks.LoadAssetSuccessCallback = [&loaded](const std::string&, const AssetPtr& asset, float,
                                                   const UserData&) { loaded = asset; };
    callbacks.LoadAssetFailureCallback = [&error](const std::string&, LoadResourceStatus,
                                                  const std::string& message,
                                                  const UserData&) { error = message; };
    // Set before the call so that a failure callback can replace it with the real reason. It
    // remains when no callback runs, and also after a success, so judge the outcome by the
    // returned asset.
    error = "this resource manager loads no asset synchronously: " + assetName;
    ToLoadAsset(assetName, "", 0, std::move(callbacks), {});
    return loaded;
}

// Finds each folder without regard to case, taking the spelling from disk, and compares the whole
// path at the end. With "/p/Assets" and "Assets/a.png" the parts are "", "p", "Assets" and
// "a.png".
bool EditorResourceManager::HasFile(const std::string& assetName) const {
    if (assetName.empty()) return false;
    if (m_dataPath.size() < static_cast<std::size_t>(AssetsStringLength)) return false;
    const std::string fullPath = m_dataPath.substr(0, m_dataPath.size() - AssetsStringLength) + assetName;
    const std::vector<std::string> parts = Split(fullPath);
    if (parts.size() < 2) return false;
    // A first part such as "C:" needs the slash, since a bare drive name means that drive's
    // current folder and not its root.
    fs::path current = parts[0].empty() ? fs::path("/") : fs::path(parts[0] + "/");
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        auto dir = OnlyMatch(current, parts[i], true);
        if (!dir) return false;
        current = *dir;
    }
    auto file = OnlyMatch(current, parts.back(), false);
    return file && file->generic_string() == fullPath;
}

void EditorResourceManager::ToLoadScene(const std::string& sceneAssetName, LoadSceneCallbacks callbacks, int,
                                        UserData userData) {
    if (!m_scenes) return;
    auto op = m_scenes->LoadSceneAsync(sceneAssetName, true);
    if (!op) return;
    // The flag tells Complete which of the two callback sets was filled; the other one stays
    // empty.
    m_pending.push_back({op, sceneAssetName, true, std::move(callbacks), {}, std::move(userData)});
}

void EditorResourceManager::ToUnloadScene(const std::string& sceneAssetName, UnloadSceneCallbacks callbacks,
                                          UserData userData) {
    if (!m_scenes) return;
    auto op = m_scenes->UnloadSceneAsync(sceneAssetName);
    if (!op) return;
    m_pending.push_back({op, sceneAssetName, false, {}, std::move(callbacks), std::move(userData)});
}

void EditorResourceManager::Complete(const Pending& p) {
    if (p.Load) {
        if (p.LoadCallbacks.Empty()) return;
        if (p.Operation->AllowSceneActivation) {
            if (p.LoadCallbacks.LoadSceneSuccessCallback)
                p.LoadCallbacks.LoadSceneSuccessCallback(p.SceneName, 0.0f, p.Data);
        } else if (p.LoadCallbacks.LoadSceneFailureCallback) {
            p.LoadCallbacks.LoadSceneFailureCallback(p.SceneName, LoadResourceStatus::NotReady, "未知错误",
                                                     p.Data);
        }
        return;
    }
    if (p.UnloadCallbacks.Empty()) return;
    // An entry also gets here when its operation ended without being done, and that counts as a
    // failed unload.
    if (p.Operation->IsDone) {
        if (p.UnloadCallbacks.UnloadSceneSuccessCallback)
            p.UnloadCallbacks.UnloadSceneSuccessCallback(p.SceneName, p.Data);
    } else if (p.UnloadCallbacks.UnloadSceneFailureCallback) {
        p.UnloadCallbacks.UnloadSceneFailureCallback(p.SceneName, p.Data);
    }
}

void EditorResourceManager::Update() {
    if (m_projectFiles) m_projectFiles->Update();
    std::vector<Pending> done;
    // Unfinished entries move to the front and finished ones to the back, both in their old order,
    // so callbacks run in the order of the requests.
    auto split = std::stable_partition(m_pending.begin(), m_pending.end(), [](const Pending& p) {
        return !p.Operation->IsDone && !p.Operation->Ended;
    });
    // Finished entries leave m_pending before any callback runs, because a callback may ask for
    // another scene and so add to the vector.
    std::move(split, m_pending.end(), std::back_inserter(done));
    m_pending.erase(split, m_pending.end());
    for (const Pending& p : done)
        Complete(p);
}

} // namespace Common::Resource
