// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file download that goes on between frames. Where a request blocks the only thread there is (a
// browser's page), a bundle of megabytes would hold the page still, its loading bar included, for
// as long as the network takes: there the downloader runs its downloads this way. Where requests
// run on worker threads (the desktop) none is started, and HttpClient::GetFile does the work.
// Either way the same rules hold: only addresses IsAllowedServerUrl accepts, redirects only where
// HttpClient would follow them, the answer no longer than the manifest says, and the file checked
// for size and CRC-32 before it replaces anything.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Assets/HttpClient.h"

namespace Engine::Assets {

class FileDownload {
  public:
    virtual ~FileDownload() = default;

    // Steps the download: true once it has ended, then Result() tells how. `received` is the
    // bytes that have come so far.
    virtual bool Poll(std::uint64_t& received) = 0;
    virtual HttpResult Result() const = 0;

    // Whether downloads run between frames on this platform.
    static bool RunsBetweenFrames();
    // Starts downloading url to path (under a temporary name first); none where downloads do not
    // run between frames. A download that cannot start ends at its first Poll, saying why.
    static std::unique_ptr<FileDownload> Start(const std::string& url, const std::string& path,
                                               const FileCheck& expect, const TransferLimits& limits,
                                               const std::atomic<bool>* cancel);
};

} // namespace Engine::Assets
