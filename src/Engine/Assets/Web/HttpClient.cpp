// SPDX-License-Identifier: GPL-3.0-or-later
// The page's HTTP client: the browser's own request (a synchronous XMLHttpRequest, as the package
// work runs inline on the page's one thread), under the rules of the desktop's client: only
// addresses IsAllowedServerUrl accepts, a redirect only where the desktop would follow it, text
// answers capped, files checked for size and CRC-32 before they replace anything.
#include "Engine/Assets/HttpClient.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Engine/Assets/Crc32.h"
#include "Engine/Assets/SafeName.h"
#include "Engine/Assets/Web/CheckedFile.h"
#include "Engine/Storage/DevicePersistence.h"

// Status: 0 when the request could not be made or the connection failed; the body (bytes as they
// came, without any text decoding) is malloc'ed into *body; its length into *length, -1 when the
// answer was larger than maxBytes. The final address after redirects into *finalUrl (malloc'ed).
// clang-format off
EM_JS(int, quillara_http_get,
      (const char* url, double maxBytes, unsigned char** body, double* length, char** finalUrl), {
          var xhr = new XMLHttpRequest();
          try {
              xhr.open("GET", UTF8ToString(url), false);
              xhr.overrideMimeType("text/plain; charset=x-user-defined");
              xhr.send(null);
          } catch (e) {
              return 0;
          }
          var where = xhr.responseURL || UTF8ToString(url);
          var n = lengthBytesUTF8(where) + 1;
          var w = _malloc(n);
          stringToUTF8(where, w, n);
          HEAP32[finalUrl >> 2] = w;
          var text = xhr.responseText || "";
          if (text.length > maxBytes) {
              HEAPF64[length >> 3] = -1;
              return xhr.status;
          }
          var p = _malloc(text.length + 1);
          for (var i = 0; i < text.length; ++i)
              HEAPU8[p + i] = text.charCodeAt(i) & 0xff;
          HEAP32[body >> 2] = p;
          HEAPF64[length >> 3] = text.length;
          return xhr.status;
      });
// clang-format on

namespace Engine::Assets {
namespace Web {

bool MayLandOn(const std::string& asked, const std::string& landed) {
    return landed == asked || IsAllowedRedirect(asked, landed);
}

HttpResult StoreCheckedFile(const std::string& url, const std::string& body, const std::string& path,
                            const FileCheck& expect, long status) {
    Crc32 crc;
    crc.Add(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    if (body.size() != expect.Size || crc.Value() != expect.Crc)
        return HttpResult::Failed(EFailureKind::BadFile,
                                  "downloaded file does not match its manifest (size " +
                                      std::to_string(body.size()) + " of " + std::to_string(expect.Size) +
                                      "): " + url,
                                  status);
    const std::string temp = path + ".part";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return HttpResult::Failed(EFailureKind::Storage, "cannot create " + temp);
    bool ok = std::fwrite(body.data(), 1, body.size(), f) == body.size();
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        return HttpResult::Failed(EFailureKind::Storage, "cannot store " + path, status);
    }
    // The cached bundle is kept with the player's folder for the next visit.
    Engine::Storage::PersistToDevice();
    HttpResult done;
    done.Ok = true;
    done.StatusCode = status;
    return done;
}

} // namespace Web

namespace {

struct Answer {
    HttpResult result;
    std::string body;
};

Answer Get(const std::string& url, std::uint64_t maxBytes) {
    Answer a;
    if (!IsAllowedServerUrl(url)) {
        a.result = HttpResult::Failed(EFailureKind::Other, "address not allowed: " + url);
        return a;
    }
    unsigned char* body = nullptr;
    double length = 0;
    char* finalUrl = nullptr;
    const int status =
        quillara_http_get(url.c_str(), static_cast<double>(maxBytes), &body, &length, &finalUrl);
    std::unique_ptr<unsigned char, decltype(&std::free)> ownBody(body, &std::free);
    std::unique_ptr<char, decltype(&std::free)> ownUrl(finalUrl, &std::free);
    const std::string landed = finalUrl ? finalUrl : url;
    if (status == 0) {
        a.result = HttpResult::Failed(EFailureKind::Unreachable, "could not reach " + url);
        return a;
    }
    // The browser follows redirects itself; where it landed must be an address we would follow to.
    if (!Web::MayLandOn(url, landed)) {
        a.result = HttpResult::Failed(EFailureKind::Redirect,
                                      "redirected to an address not followed: " + landed, status);
        return a;
    }
    if (status < 200 || status > 299) {
        a.result = HttpResult::Failed(EFailureKind::HttpError,
                                      "HTTP " + std::to_string(status) + " for " + url, status);
        return a;
    }
    if (length < 0) {
        a.result = HttpResult::Failed(EFailureKind::BadManifest, "answer too large: " + url, status);
        return a;
    }
    a.body.assign(reinterpret_cast<const char*>(body), static_cast<std::size_t>(length));
    a.result.Ok = true;
    a.result.StatusCode = status;
    return a;
}

} // namespace

HttpResult HttpClient::GetText(const std::string& url, const TransferLimits&, std::size_t maxBytes,
                               const std::atomic<bool>* cancel) {
    if (cancel && *cancel) return HttpResult::Failed(EFailureKind::Cancelled, "cancelled: " + url);
    Answer a = Get(url, maxBytes);
    if (a.result.Ok) a.result.Body = std::move(a.body);
    return a.result;
}

HttpResult HttpClient::GetFile(const std::string& url, const std::string& path, const FileCheck& expect,
                               const TransferLimits&, const DownloadProgress& progress,
                               const std::atomic<bool>* cancel) {
    if (expect.Size == 0) return HttpResult::Failed(EFailureKind::BadFile, "no expected size for " + url);
    if (cancel && *cancel) return HttpResult::Failed(EFailureKind::Cancelled, "cancelled: " + url);
    // An answer longer than the manifest says is refused as it comes, not written.
    Answer a = Get(url, expect.Size);
    if (!a.result.Ok) {
        if (a.result.Failure == EFailureKind::BadManifest) a.result.Failure = EFailureKind::BadFile;
        return a.result;
    }
    if (progress) progress(a.body.size(), expect.Size);
    return Web::StoreCheckedFile(url, a.body, path, expect, a.result.StatusCode);
}

} // namespace Engine::Assets
