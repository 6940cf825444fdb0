// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Downloads every bundle of the package's manifest that is neither built in nor cached, several at
// once, and reports progress (files and bytes done of the total) on the main thread, so a loading
// bar can follow it. Nothing starts before BeginDownload. Where downloads run between frames (a
// browser's page, see FileDownload) the operation steps them itself, a few at a time.
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "Engine/Assets/AsyncOperation.h"
#include "Engine/Assets/FileDownload.h"
#include "Engine/Assets/HttpClient.h"
#include "Engine/Assets/PackageManifest.h"

namespace Engine::Assets {

class PackageStorage;
class WorkerPool;

class ResourceDownloaderOperation : public AsyncOperationBase {
  public:
    using ProgressCallback =
        std::function<void(int totalDownloadCount, int currentDownloadCount, std::uint64_t totalDownloadBytes,
                           std::uint64_t currentDownloadBytes)>;

    ResourceDownloaderOperation(std::shared_ptr<PackageStorage> storage, WorkerPool& pool,
                                std::vector<BundleInfo> bundles);

    int TotalDownloadCount() const { return static_cast<int>(m_bundles.size()); }
    std::uint64_t TotalDownloadBytes() const { return m_totalBytes; }
    int CurrentDownloadCount() const { return m_doneCount; }
    std::uint64_t CurrentDownloadBytes() const { return m_doneBytes; }
    float Progress() const override;

    ProgressCallback OnDownloadProgressCallback;
    void BeginDownload();

    // Of the first download that failed, for telling the player what went wrong.
    EFailureKind FailureKind() const { return m_firstFailure.Failure; }
    long StatusCode() const { return m_firstFailure.StatusCode; }

  protected:
    void InternalUpdate() override;

  private:
    struct Shared {
        explicit Shared(std::size_t n) : Bytes(n) {}
        std::vector<std::atomic<std::uint64_t>> Bytes;
    };

    struct Running {
        std::size_t Index;
        std::unique_ptr<FileDownload> Download;
        bool Fallback;
    };
    static constexpr std::size_t BetweenFramesAtOnce = 4;

    void StepBetweenFrames();
    void Settle(std::size_t index, const HttpResult& result);
    void Report(int done);

    std::shared_ptr<PackageStorage> m_storage;
    WorkerPool& m_pool;
    std::vector<BundleInfo> m_bundles;
    std::shared_ptr<Shared> m_shared;
    std::vector<std::future<HttpResult>> m_jobs;
    std::uint64_t m_totalBytes = 0;
    std::uint64_t m_doneBytes = 0;
    int m_doneCount = 0;
    bool m_started = false;
    std::string m_firstError;
    HttpResult m_firstFailure;
    bool m_betweenFrames = false;
    std::size_t m_next = 0; // the next bundle to start between frames
    int m_settled = 0;
    std::vector<Running> m_running;
};

} // namespace Engine::Assets
