// SPDX-License-Identifier: GPL-3.0-or-later
// The page's downloads between frames: the browser's fetch, read chunk by chunk so that the bytes
// received so far are known at every frame and an answer longer than the manifest says is cut off
// as it comes. The page's frames go on meanwhile, the loading bar with them.
#include "Engine/Assets/FileDownload.h"

#include <emscripten.h>

#include <cstdlib>

#include "Engine/Assets/SafeName.h"
#include "Engine/Assets/Web/CheckedFile.h"

// How a download stands (quillara_fetch_poll): running, ended with an answer, the connection
// failed or broke, the answer was longer than maxBytes, it took too long or stalled.
namespace {
// Fetches one file through the browser without blocking, and stores it once its bytes match the
// manifest entry. The JavaScript side keeps each running download under an integer id, and the C++
// object holds that id and asks after it on each Poll. The first poll that sees an ended state
// takes status, bytes and final address across in one step, which also removes the id. From then
// on the result is settled and further polls only repeat it. These values must match the numbers
// the JavaScript passes to end().
enum FetchState { Running = 0, Answered = 1, Broken = 2, TooLarge = 3, TooSlow = 4 };
}

// clang-format off
EM_JS(int, quillara_fetch_start, (const char* url, double maxBytes, double totalMs, double stallMs), {
    var all = Module.quillaraDownloads || (Module.quillaraDownloads = { next: 1, running: {} });
    var id = all.next++;
    var asked = UTF8ToString(url);
    var d = { state: 0, status: 0, url: asked, received: 0, chunks: [], control: new AbortController() };
    all.running[id] = d;
    function end(state) {
        // The first ending wins. The abort below makes a pending read reject, and the catch
        // handler then calls end(2), which must not turn a 3 or 4 into a broken connection.
        if (d.state) return;
        d.state = state;
        clearTimeout(d.total);
        clearTimeout(d.stall);
        if (state !== 1) d.control.abort();
    }
    function watch() {
        // Runs at the start and again after each chunk, so stallMs limits the silence between
        // chunks while totalMs limits the whole transfer.
        clearTimeout(d.stall);
        d.stall = setTimeout(function () { end(4); }, stallMs);
    }
    d.end = end;
    d.total = setTimeout(function () { end(4); }, totalMs);
    watch();
    // The game keeps its own cache of checked files: the browser's would be a second copy.
    fetch(asked, { signal: d.control.signal, cache: "no-store", credentials: "same-origin" }).then(function (r) {
        d.status = r.status;
        d.url = r.url || asked;
        // An error status such as 404 ends as answered with its body unread, so that Take can
        // report the status. A successful answer without a body counts as broken.
        if (!r.ok || !r.body) { end(r.ok ? 2 : 1); return; }
        var reader = r.body.getReader();
        function pump() {
            return reader.read().then(function (part) {
                // A chunk may still arrive after a timeout or a drop; it is ignored.
                if (d.state) return;
                if (part.done) { end(1); return; }
                d.received += part.value.length;
                // Checked before the chunk is kept. With maxBytes 1000 and 900 received, a
                // 200-byte chunk makes 1100 and ends the download without being stored.
                if (d.received > maxBytes) { end(3); return; }
                d.chunks.push(part.value);
                watch();
                return pump();
            });
        }
        return pump();
    }).catch(function () { end(2); });
    return id;
});

EM_JS(int, quillara_fetch_poll, (int id, double* received), {
    var d = Module.quillaraDownloads.running[id];
    HEAPF64[received >> 3] = d.received;
    return d.state;
});

// Hands the answer over (body malloc'ed, its length, the address it came from) and forgets it.
EM_JS(int, quillara_fetch_take, (int id, unsigned char** body, double* length, char** finalUrl), {
    var d = Module.quillaraDownloads.running[id];
    delete Module.quillaraDownloads.running[id];
    var n = 0;
    for (var i = 0; i < d.chunks.length; ++i) n += d.chunks[i].length;
    var p = _malloc(n + 1);
    var at = p;
    for (var i = 0; i < d.chunks.length; ++i) { HEAPU8.set(d.chunks[i], at); at += d.chunks[i].length; }
    HEAP32[body >> 2] = p;
    HEAPF64[length >> 3] = n;
    var size = lengthBytesUTF8(d.url) + 1;
    var w = _malloc(size);
    stringToUTF8(d.url, w, size);
    HEAP32[finalUrl >> 2] = w;
    return d.status;
});

// Does nothing for an id already taken or dropped. State 5 has no name in FetchState because the
// entry is deleted first and no poll can see it; it serves to clear the timers and abort the
// fetch.
EM_JS(void, quillara_fetch_drop, (int id), {
    var d = Module.quillaraDownloads.running[id];
    if (!d) return;
    delete Module.quillaraDownloads.running[id];
    d.end(5);
});
// clang-format on

namespace Engine::Assets {
namespace {

class BrowserDownload final : public FileDownload {
  public:
    BrowserDownload(std::string url, std::string path, const FileCheck& expect, const TransferLimits& limits,
                    const std::atomic<bool>* cancel)
        : m_url(std::move(url)), m_path(std::move(path)), m_expect(expect), m_cancel(cancel) {
        // A refused download never gets an id. It is ended from the start, and the first Poll
        // returns true with the failure as its result.
        if (!IsAllowedServerUrl(m_url))
            End(HttpResult::Failed(EFailureKind::Other, "address not allowed: " + m_url));
        else if (m_expect.Size == 0)
            End(HttpResult::Failed(EFailureKind::BadFile, "no expected size for " + m_url));
        else
            m_id = quillara_fetch_start(m_url.c_str(), static_cast<double>(m_expect.Size),
                                        1000.0 * static_cast<double>(limits.TotalSeconds),
                                        1000.0 * static_cast<double>(limits.LowSpeedSeconds));
    }

    ~BrowserDownload() override {
        if (m_id) quillara_fetch_drop(m_id);
    }

    bool Poll(std::uint64_t& received) override {
        // Looked at before the browser's state, so a cancel also wins over an answer that has
        // arrived but not been taken.
        if (!m_ended && m_cancel && *m_cancel)
            End(HttpResult::Failed(EFailureKind::Cancelled, "cancelled: " + m_url));
        if (!m_ended) {
            double got = 0;
            const int state = quillara_fetch_poll(m_id, &got);
            m_received = static_cast<std::uint64_t>(got);
            if (state != Running) Take(state);
        }
        received = m_received;
        return m_ended;
    }

    HttpResult Result() const override { return m_result; }

  private:
    void End(HttpResult result) {
        m_result = std::move(result);
        m_ended = true;
        // Stops the browser's side when the download ends early, as on a cancel. When called from
        // Take the id is already 0 and there is nothing to drop.
        if (m_id) quillara_fetch_drop(m_id);
        m_id = 0;
    }

    void Take(int state) {
        unsigned char* body = nullptr;
        double length = 0;
        char* finalUrl = nullptr;
        const long status = quillara_fetch_take(m_id, &body, &length, &finalUrl);
        // The take has removed the entry, so the id must be cleared before End or the destructor
        // could use it again.
        m_id = 0;
        std::unique_ptr<unsigned char, decltype(&std::free)> ownBody(body, &std::free);
        std::unique_ptr<char, decltype(&std::free)> ownUrl(finalUrl, &std::free);
        const std::string landed = finalUrl ? finalUrl : m_url;
        // A non-zero status means the headers had arrived before the connection failed, which
        // separates a transfer cut short from a server never reached.
        if (state == Broken)
            return End(status ? HttpResult::Failed(EFailureKind::Unreachable,
                                                   "the connection broke off: " + m_url, status)
                              : HttpResult::Failed(EFailureKind::Unreachable, "could not reach " + m_url));
        if (state == TooSlow)
            return End(HttpResult::Failed(EFailureKind::TooSlow, "too slow: " + m_url, status));
        // Judged before the status, so an error page from a refused address is reported as a
        // redirect failure and not as an HTTP error.
        if (!Web::MayLandOn(m_url, landed))
            return End(HttpResult::Failed(EFailureKind::Redirect,
                                          "redirected to an address not followed: " + landed, status));
        if (status < 200 || status > 299)
            return End(HttpResult::Failed(EFailureKind::HttpError,
                                          "HTTP " + std::to_string(status) + " for " + m_url, status));
        if (state == TooLarge)
            return End(HttpResult::Failed(EFailureKind::BadFile,
                                          "answer longer than its manifest says: " + m_url, status));
        // The bytes may still be fewer than the manifest says; the store step compares size and
        // CRC-32 before path is replaced.
        const std::string bytes(reinterpret_cast<const char*>(body), static_cast<std::size_t>(length));
        End(Web::StoreCheckedFile(m_url, bytes, m_path, m_expect, status));
    }

    std::string m_url;
    std::string m_path;
    FileCheck m_expect;
    // Not owned and may be null; otherwise the flag must outlive the polling.
    const std::atomic<bool>* m_cancel;
    int m_id = 0;
    std::uint64_t m_received = 0;
    bool m_ended = false;
    HttpResult m_result;
};

} // namespace

bool FileDownload::RunsBetweenFrames() {
    return true;
}

std::unique_ptr<FileDownload> FileDownload::Start(const std::string& url, const std::string& path,
                                                  const FileCheck& expect, const TransferLimits& limits,
                                                  const std::atomic<bool>* cancel) {
    return std::make_unique<BrowserDownload>(url, path, expect, limits, cancel);
}

} // namespace Engine::Assets
