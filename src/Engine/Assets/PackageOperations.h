// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The package's own operations: initialisation, the version request and the manifest update. Each
// runs its blocking part on a worker and applies the result on the main thread when stepped.
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "Engine/Assets/AsyncOperation.h"
#include "Engine/Assets/FailureKind.h"
#include "Engine/Assets/PackageManifest.h"

namespace Engine::Assets {

struct PackageWorkResult {
    std::shared_ptr<const PackageManifest> Manifest;
    std::string Version;
    std::string Error; // empty on success
    EFailureKind Failure = EFailureKind::None;
    long StatusCode = 0; // of the server's answer, when one came
};

class PackageWorkOperation : public AsyncOperationBase {
  public:
    // apply runs on the main thread with a successful result, before the completion callbacks.
    using Apply = std::function<void(const PackageWorkResult&)>;
    PackageWorkOperation(std::future<PackageWorkResult> work, Apply apply)
        : m_work(std::move(work)), m_apply(std::move(apply)) {}

    // Why the operation failed (None while running and after success).
    EFailureKind FailureKind() const {
        return m_result.Error.empty() ? EFailureKind::None : m_result.Failure;
    }
    long StatusCode() const { return m_result.StatusCode; }

  protected:
    void InternalUpdate() override;
    PackageWorkResult m_result;

  private:
    std::future<PackageWorkResult> m_work;
    Apply m_apply;
};

class InitializationOperation : public PackageWorkOperation {
  public:
    using PackageWorkOperation::PackageWorkOperation;
};

class UpdatePackageVersionOperation : public PackageWorkOperation {
  public:
    using PackageWorkOperation::PackageWorkOperation;
    const std::string& PackageVersion() const { return m_result.Version; }
};

class UpdatePackageManifestOperation : public PackageWorkOperation {
  public:
    using PackageWorkOperation::PackageWorkOperation;
};

} // namespace Engine::Assets
