// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Blocking HTTP GETs over libcurl, for worker threads. Only addresses that IsAllowedServerUrl
// accepts are requested; certificates and host names are verified. A redirect is followed (at
// most MaxRedirects times) only to an address that the same rules accept and that does not move
// a remote request onto the loopback host; any other redirect fails as a redirect. Names are
// resolved once per request (SetHostResolver) and the connection is pinned to those addresses;
// the address really connected to is checked again (a remote host may not be reached on this
// machine, plain http reaches only this machine), and a refused one fails as a redirect too.
// Each thread keeps one connection handle, so consecutive requests reuse the connection.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "Engine/Assets/FailureKind.h"

namespace Engine::Assets {

struct HttpResult {
    bool Ok = false;
    long StatusCode = 0;
    std::string Error;
    std::string Body; // GetText only
    EFailureKind Failure = EFailureKind::None;

    static HttpResult Failed(EFailureKind kind, std::string error, long status = 0) {
        HttpResult r;
        r.Failure = kind;
        r.Error = std::move(error);
        r.StatusCode = status;
        return r;
    }
};

// How long a transfer may take. A server that sends slower than LowSpeedBytesPerSecond for
// LowSpeedSeconds, or that keeps one transfer going past TotalSeconds, is cut off, so a server
// that dribbles a byte now and then cannot hold the game.
struct TransferLimits {
    long ConnectSeconds = 15;
    long TotalSeconds = 60;
    long LowSpeedBytesPerSecond = 1024;
    long LowSpeedSeconds = 15;
    // A file download gets TotalSeconds plus its size at this speed.
    long MinAverageBytesPerSecond = 32 * 1024;

    TransferLimits ForFile(std::uint64_t size) const;
};

// Bytes received so far, bytes expected (0 when unknown); called on the downloading thread.
using DownloadProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;

struct FileCheck {
    std::uint64_t Size = 0; // must be at least 1
    std::uint32_t Crc = 0;
};

class HttpClient {
  public:
    static constexpr int MaxRedirects = 5;

    // A small text answer (a version, a manifest) of at most maxBytes.
    static HttpResult GetText(const std::string& url, const TransferLimits& limits, std::size_t maxBytes,
                              const std::atomic<bool>* cancel = nullptr);

    // Downloads to a temporary file beside path, checks its size and CRC-32 against expect, and only
    // then renames it over path. On any failure the temporary file is removed and path is untouched.
    static HttpResult GetFile(const std::string& url, const std::string& path, const FileCheck& expect,
                              const TransferLimits& limits, const DownloadProgress& progress,
                              const std::atomic<bool>* cancel = nullptr);
};

} // namespace Engine::Assets
