#pragma once
// Blocking HTTP GETs over libcurl, for worker threads. Only addresses that IsAllowedServerUrl
// accepts are requested; certificates and host names are verified; redirects are not followed.
// Each thread keeps one connection handle, so consecutive requests reuse the connection.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine::Assets {

struct HttpResult {
    bool Ok = false;
    long StatusCode = 0;
    std::string Error;
    std::string Body; // GetText only
};

// Bytes received so far, bytes expected (0 when unknown); called on the downloading thread.
using DownloadProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;

struct FileCheck {
    std::uint64_t Size = 0;
    std::uint32_t Crc = 0;
};

class HttpClient {
  public:
    // A small text answer (a version, a manifest) of at most maxBytes.
    static HttpResult GetText(const std::string& url, int timeoutSeconds, std::size_t maxBytes,
                              const std::atomic<bool>* cancel = nullptr);

    // Downloads to a temporary file beside path, checks its size and CRC-32 against expect, and only
    // then renames it over path. On any failure the temporary file is removed and path is untouched.
    static HttpResult GetFile(const std::string& url, const std::string& path, const FileCheck& expect,
                              int stallTimeoutSeconds, const DownloadProgress& progress,
                              const std::atomic<bool>* cancel = nullptr);
};

} // namespace Engine::Assets
