// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handle of one asynchronous asset load. While it lives (until Release) it keeps the loaded
// asset and its bundle in memory; releasing it early makes a late result be dropped.
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AsyncOperation.h"
#include "Engine/Assets/BundleFile.h"

namespace Engine::Assets {

struct AssetObject {
    std::string Name; // the asset path
    std::string Type;
    std::shared_ptr<const std::vector<std::uint8_t>> Bytes;
};

// What a load job hands back from the worker.
struct AssetLoadResult {
    std::shared_ptr<const AssetObject> Object;
    std::shared_ptr<const BundleFile> Bundle; // none for a simulated build
    std::string Error;
};

class AssetHandle : public AsyncOperationBase {
  public:
    AssetHandle(std::string assetPath, std::future<AssetLoadResult> work);

    const std::string& AssetPath() const { return m_assetPath; }
    // The loaded asset; none while loading, after a failure and after Release.
    const std::shared_ptr<const AssetObject>& GetAssetObject() const { return m_object; }
    const std::string& LastError() const { return Error(); }
    bool IsValid() const { return !m_released; }
    void Release();

  protected:
    void InternalUpdate() override;

  private:
    std::string m_assetPath;
    std::future<AssetLoadResult> m_work;
    std::shared_ptr<const AssetObject> m_object;
    std::shared_ptr<const BundleFile> m_bundle;
    bool m_released = false;
};

} // namespace Engine::Assets
