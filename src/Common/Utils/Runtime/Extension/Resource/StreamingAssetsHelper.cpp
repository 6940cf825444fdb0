// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/Utils/Runtime/Extension/Resource/StreamingAssetsHelper.h"

#include "Common/Utils/Runtime/Extension/Resource/GameQueryServices.h"

namespace Common::Resource {

// Built on the first call, so it does not depend on the order in which statics are initialised.
// The callers hold _mutex while they use the map.
std::unordered_map<std::string, PackageQuery>& StreamingAssetsHelper::_packages() {
    static std::unordered_map<std::string, PackageQuery> packages(10);
    return packages;
}

void StreamingAssetsHelper::SetBuildinRoot(const std::string& buildinRoot) {
    std::lock_guard lock(_mutex);
    _buildinRoot = buildinRoot;
    _isInit = false;
    _packages().clear();
}

// The flag is set before the manifest is read, so a failed load is not retried until
// SetBuildinRoot clears it; until then every lookup answers false. For a file name listed twice in
// a package, emplace keeps the first entry.
void StreamingAssetsHelper::Init() {
    std::lock_guard lock(_mutex);
    if (_isInit) return;
    _isInit = true;
    auto manifest = BuildinFileManifest::Load(_buildinRoot);
    if (!manifest) return;
    for (const auto& element : manifest->BuildinFiles)
        _packages()[element.PackageName].Elements.emplace(element.FileName, element);
}

bool StreamingAssetsHelper::FileExists(const std::string& packageName, const std::string& fileName,
                                       const std::string& fileCRC32) {
    std::lock_guard lock(_mutex);
    // Init takes _mutex again on this thread, which is why the mutex is recursive.
    if (!_isInit) Init();
    auto package = _packages().find(packageName);
    if (package == _packages().end()) return false;
    auto element = package->second.Elements.find(fileName);
    if (element == package->second.Elements.end()) return false;
    return !GameQueryServices::CompareFileCRC || element->second.FileCRC32 == fileCRC32;
}

} // namespace Common::Resource
