// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/ResourceDownloaderOperation.h"

#include "Engine/Assets/PackageStorage.h"
#include "Engine/Assets/WorkerPool.h"

namespace Engine::Assets {

ResourceDownloaderOperation::ResourceDownloaderOperation(std::shared_ptr<PackageStorage> storage,
                                                         WorkerPool& pool, std::vector<BundleInfo> bundles)
    : m_storage(std::move(storage)), m_pool(pool), m_bundles(std::move(bundles)),
      m_shared(std::make_shared<Shared>(m_bundles.size())) {
    for (const BundleInfo& b : m_bundles)
        m_totalBytes += b.FileSize;
}

float ResourceDownloaderOperation::Progress() const {
    if (IsDone()) return 1.0f;
    return m_totalBytes == 0 ? 0.0f : static_cast<float>(double(m_doneBytes) / double(m_totalBytes));
}

void ResourceDownloaderOperation::BeginDownload() {
    if (m_started) return;
    m_started = true;
    for (std::size_t i = 0; i < m_bundles.size(); ++i) {
        m_jobs.push_back(m_pool.Submit(0, [storage = m_storage, shared = m_shared, bundle = m_bundles[i], i] {
            return storage->Download(bundle,
                                     [&](std::uint64_t done, std::uint64_t) { shared->Bytes[i] = done; });
        }));
    }
}

void ResourceDownloaderOperation::InternalUpdate() {
    if (!m_started) return;
    int done = 0;
    for (std::size_t i = 0; i < m_jobs.size(); ++i) {
        if (!IsReady(m_jobs[i])) continue;
        ++done;
        if (!m_jobs[i].valid()) continue;
        HttpResult result;
        try {
            result = m_jobs[i].get();
        } catch (const std::exception&) {
            result.Error = "download cancelled";
        }
        if (!result.Ok && m_firstError.empty()) m_firstError = result.Error;
        if (result.Ok) m_shared->Bytes[i] = m_bundles[i].FileSize;
    }
    // A fetched future is no longer valid, so count those as done too.
    done = 0;
    for (auto& job : m_jobs)
        if (!job.valid()) ++done;
    std::uint64_t bytes = 0;
    for (auto& b : m_shared->Bytes)
        bytes += b.load();
    if (bytes != m_doneBytes || done != m_doneCount) {
        m_doneBytes = bytes;
        m_doneCount = done;
        if (OnDownloadProgressCallback)
            OnDownloadProgressCallback(TotalDownloadCount(), m_doneCount, m_totalBytes, m_doneBytes);
    }
    if (done == TotalDownloadCount()) Finish(m_firstError.empty(), m_firstError);
}

} // namespace Engine::Assets
