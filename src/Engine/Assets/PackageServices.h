// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three small services a game hands to a package at initialisation: which files ship inside
// the application, where the asset server is, and how a bundle file is opened.
#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "Engine/Assets/BundleLoader.h"
#include "Engine/Assets/Stream.h"

namespace Engine::Assets {

class IBuildinQueryServices {
  public:
    virtual ~IBuildinQueryServices() = default;
    // Whether the file of this package ships inside the application.
    virtual bool Query(const std::string& packageName, const std::string& fileName,
                       const std::string& fileCRC) = 0;
};

class IRemoteServices {
  public:
    virtual ~IRemoteServices() = default;
    virtual std::string GetRemoteMainURL(const std::string& fileName) = 0;
    virtual std::string GetRemoteFallbackURL(const std::string& fileName) = 0;
};

struct DecryptFileInfo {
    std::string BundleName;
    std::string FileLoadPath;
    std::uint32_t FileLoadCRC = 0;
};

struct DecryptResult {
    BundleLoadResult Result;
    std::unique_ptr<Stream> ManagedStream; // closed by the package once the bundle is read
};

class IDecryptionServices {
  public:
    virtual ~IDecryptionServices() = default;
    virtual DecryptResult LoadAssetBundle(const DecryptFileInfo& fileInfo) = 0;
    virtual std::future<DecryptResult> LoadAssetBundleAsync(const DecryptFileInfo& fileInfo) = 0;
};

} // namespace Engine::Assets
