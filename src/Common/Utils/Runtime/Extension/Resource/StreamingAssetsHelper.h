// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers which bundle files ship inside the application, from the "BuildinFileManifest" data
// asset, read once. CRCs are not compared (GameQueryServices::CompareFileCRC): the built-in files
// come with the application itself. The package asks from its worker threads, so the first
// reading and every lookup happen under one lock.
#include <mutex>
#include <string>
#include <unordered_map>

#include "Common/Utils/Runtime/Extension/Resource/BuildinFileManifest.h"

namespace Common::Resource {

class PackageQuery {
  public:
    PackageQuery() { Elements.reserve(1000); }
    std::unordered_map<std::string, BuildinFileManifest::Element> Elements;
};

class StreamingAssetsHelper {
  public:
    // Where the built-in resources lie; setting it forgets what was read before.
    static void SetBuildinRoot(const std::string& buildinRoot);
    static void Init();
    static bool FileExists(const std::string& packageName, const std::string& fileName,
                           const std::string& fileCRC32);

  private:
    static inline bool _isInit = false;
    static inline std::string _buildinRoot;
    static inline std::recursive_mutex _mutex;
    static std::unordered_map<std::string, PackageQuery>& _packages();
};

} // namespace Common::Resource
