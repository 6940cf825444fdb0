// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/ResourceDownloaderOperation.h"

#include "Engine/Assets/PackageStorage.h"
#include "Engine/Assets/WorkerPool.h"

namespace Engine::Assets {

// Runs a fixed list of bundle downloads and reports their combined progress. BeginDownload either
// hands one job per bundle to the worker pool or leaves the work to InternalUpdate, which then
// starts and polls a few transfers itself. Both ways write received bytes into the shared
// counters, one slot per bundle, pass each outcome through Settle and end in Report, which calls
// the progress callback and finishes the operation. Until BeginDownload is called, InternalUpdate
// returns at once.
ResourceDownloaderOperation::ResourceDownloaderOperation(std::shared_ptr<PackageStorage> storage,
                                                         WorkerPool& pool, std::vector<BundleInfo> bundles)
    : m_storage(std::move(storage)), m_pool(pool), m_bundles(std::move(bundles)),
      m_shared(std::make_shared<Shared>(m_bundles.size())) {
    for (const BundleInfo& b : m_bundles)
        m_totalBytes += b.FileSize;
}

// With 25 of 100 bytes done this gives 0.25. An empty list has a total of zero, so it reads 0
// until the operation is done and then 1.
float ResourceDownloaderOperation::Progress() const {
    if (IsDone()) return 1.0f;
    return m_totalBytes == 0 ? 0.0f : static_cast<float>(double(m_doneBytes) / double(m_totalBytes));
}

void ResourceDownloaderOperation::BeginDownload() {
    if (m_started) return;
    m_started = true;
    if (FileDownload::RunsBetweenFrames()) {
        m_betweenFrames = true;
        return;
    }
    for (std::size_t i = 0; i < m_bundles.size(); ++i) {
        // The job holds its own references to the storage and counters and a copy of the bundle,
        // so it never touches the operation, which may be gone before the job ends.
        m_jobs.push_back(m_pool.Submit(0, [storage = m_storage, shared = m_shared, bundle = m_bundles[i], i] {
            return storage->Download(bundle,
                                     [&](std::uint64_t done, std::uint64_t) { shared->Bytes[i] = done; });
        }));
    }
}

void ResourceDownloaderOperation::Settle(std::size_t index, const HttpResult& result) {
    if (!result.Ok && m_firstError.empty()) {
        // Report takes an empty m_firstError as success, so a failure without a text gets one
        // here. Later failures leave the first one in place, and the other downloads carry on.
        m_firstError = result.Error.empty() ? "download failed" : result.Error;
        m_firstFailure = result;
    }
    // A bundle that needed no transfer has reported no bytes, so a success counts its full
    // manifest size. A failed one keeps the bytes it last reported.
    if (result.Ok) m_shared->Bytes[index] = m_bundles[index].FileSize;
}

void ResourceDownloaderOperation::Report(int done) {
    std::uint64_t bytes = 0;
    for (auto& b : m_shared->Bytes)
        bytes += b.load();
    if (bytes != m_doneBytes || done != m_doneCount) {
        m_doneBytes = bytes;
        m_doneCount = done;
        if (OnDownloadProgressCallback)
            OnDownloadProgressCallback(TotalDownloadCount(), m_doneCount, m_totalBytes, m_doneBytes);
    }
    // An empty list meets this on the first update after BeginDownload, with 0 of 0 done.
    if (done == TotalDownloadCount()) Finish(m_firstError.empty(), m_firstError);
}

// A failed download goes on to the fallback address once, as HttpClient's downloads do.
void ResourceDownloaderOperation::StepBetweenFrames() {
    // A bundle settled without a transfer takes no place in m_running, so the loop goes on to the
    // next one in the same step.
    while (m_running.size() < BetweenFramesAtOnce && m_next < m_bundles.size()) {
        const std::size_t i = m_next++;
        HttpResult done;
        auto download = m_storage->StartDownload(m_bundles[i], false, done);
        if (download) {
            m_running.push_back({i, std::move(download), false});
        } else {
            Settle(i, done);
            ++m_settled;
        }
    }
    for (auto it = m_running.begin(); it != m_running.end();) {
        std::uint64_t received = 0;
        if (!it->Download->Poll(received)) {
            m_shared->Bytes[it->Index] = received;
            ++it;
            continue;
        }
        HttpResult result = it->Download->Result();
        if (!result.Ok && !it->Fallback) {
            HttpResult none;
            if (auto again = m_storage->StartDownload(m_bundles[it->Index], true, none)) {
                // The fallback transfer starts from nothing, so the byte total can drop here. If
                // no fallback starts, the first result stands.
                m_shared->Bytes[it->Index] = 0;
                it->Download = std::move(again);
                it->Fallback = true;
                ++it;
                continue;
            }
        }
        Settle(it->Index, result);
        ++m_settled;
        it = m_running.erase(it);
    }
    Report(m_settled);
}

void ResourceDownloaderOperation::InternalUpdate() {
    if (!m_started) return;
    if (m_betweenFrames) {
        StepBetweenFrames();
        return;
    }
    for (std::size_t i = 0; i < m_jobs.size(); ++i) {
        if (!IsReady(m_jobs[i])) continue;
        HttpResult result;
        try {
            // get() rethrows what the job threw, or reports a promise dropped unfulfilled. Either
            // way the bundle settles as cancelled.
            result = m_jobs[i].get();
        } catch (const std::exception&) {
            result.Error = "download cancelled";
            result.Failure = EFailureKind::Cancelled;
        }
        Settle(i, result);
    }
    // A fetched future is no longer valid, so count those as done too.
    int done = 0;
    for (auto& job : m_jobs)
        if (!job.valid()) ++done;
    Report(done);
}

} // namespace Engine::Assets
