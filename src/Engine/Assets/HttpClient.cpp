// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/HttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <curl/curl.h>
#include <filesystem>
#include <mutex>
#include <random>

#include "Engine/Assets/Crc32.h"
#include "Engine/Assets/SafeName.h"

namespace Engine::Assets {
namespace {

// Fetches a URL with blocking libcurl calls, into memory for GetText or into a temporary file for
// GetFile. Both fill a Transfer and hand it to Perform, which sends one request per hop and
// follows redirects itself. During a hop curl calls OnOpenSocket, OnData and OnProgress, which
// share that Transfer and leave in it the reason they stopped. Perform reads those marks before
// curl's own code to choose the failure kind. GetFile then compares size and CRC and renames the
// file into place.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One easy handle per thread: libcurl keeps the connection of the last request open in it.
struct ThreadHandle {
    CURL* curl = nullptr;
    ThreadHandle() {
        // The global setup has to come before the first easy handle: curl_easy_init would
        // otherwise run it itself, which is not thread-safe with every libcurl build.
        GlobalInit();
        curl = curl_easy_init();
    }
    ~ThreadHandle() {
        if (curl) curl_easy_cleanup(curl);
    }
};

CURL* Handle() {
    thread_local ThreadHandle handle;
    // The last request left pointers to its own stack (Transfer, error buffer) in the handle. The
    // reset drops these options but keeps open connections and the DNS cache, so the next request
    // can still reuse a connection.
    curl_easy_reset(handle.curl);
    return handle.curl;
}

// State of one whole request, shared by Perform and the curl callbacks. GetText sets text and
// maxBytes, GetFile sets file and expected. Perform resets the redirect and address fields at each
// hop, while received and crc run on; redirect bodies never count towards them.
struct Transfer {
    CURL* curl = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    std::string* text = nullptr;
    std::size_t maxBytes = 0;
    // Owned by GetFile, which opens it before Perform and closes it afterwards; the callbacks only
    // write to it.
    std::FILE* file = nullptr;
    Crc32 crc;
    std::uint64_t received = 0;
    std::uint64_t expected = 0; // 0: unknown
    const DownloadProgress* progress = nullptr;
    bool tooLarge = false;
    bool writeFailed = false;
    bool redirected = false;
    std::size_t redirectBytes = 0;
    // What the connection of this hop may reach, checked on the address really connected to.
    bool mayReachLoopback = false;
    bool mustBeLoopback = false;
    std::string refusedAddress;
};

std::string AddressText(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    else if (address->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    return text;
}

// Every connection is checked where it is made: a name that resolved to a remote address when the
// request was allowed may resolve to this machine a moment later.
curl_socket_t OnOpenSocket(void* user, curlsocktype, curl_sockaddr* address) {
    auto* t = static_cast<Transfer*>(user);
    const bool loopback = IsLoopbackSocketAddress(&address->addr);
    // Two separate rules: a loopback address needs a chain of loopback URLs up to this hop, and a
    // plain http hop may connect to nothing but loopback. So an https name that resolves to this
    // machine is refused when the URL itself was a remote one.
    if ((loopback && !t->mayReachLoopback) || (!loopback && t->mustBeLoopback)) {
        t->refusedAddress = AddressText(&address->addr);
        return CURL_SOCKET_BAD;
    }
    return socket(address->family, address->socktype, address->protocol);
}

// "host:port" of the address, with the scheme's port when none is given.
std::string PortOf(const std::string& url, const std::string& host) {
    const auto start = url.find("://");
    if (start == std::string::npos) return "443";
    const std::string scheme = url.substr(0, start);
    // Index just behind the host. With "https" and a host of 11 characters it is 5 + 3 + 11 = 19;
    // if ":8443/" stands there, end is 24 and the 4 characters from 20 on are the port.
    std::size_t after = start + 3 + host.size();
    if (after < url.size() && url[after] == ':') {
        const auto end = url.find_first_of("/?#", after);
        return url.substr(after + 1, end == std::string::npos ? std::string::npos : end - after - 1);
    }
    return scheme == "http" || scheme == "HTTP" ? "80" : "443";
}

// The connection goes to the addresses the resolver gives for the name (the ones the address
// rules saw), never to others curl would look up on its own.
curl_slist* PinnedAddresses(const std::string& url) {
    // The caller owns the returned list and must keep it until the transfer has ended, because
    // curl stores only the pointer.
    const std::string host = HostOfUrl(url);
    if (host.empty() || IsLoopbackAddress(host)) return nullptr;
    std::string entry;
    // The entry has curl's form host:port:address,address. An IPv6 address goes in brackets, since
    // its own colons would otherwise be mixed up with the separators.
    for (const std::string& address : ResolveHost(host))
        entry += (entry.empty() ? "" : ",") +
                 (address.find(':') != std::string::npos ? "[" + address + "]" : address);
    if (entry.empty()) return nullptr;
    // An earlier pin of the name stays in the handle's cache: it goes first.
    const std::string key = host + ":" + PortOf(url, host);
    curl_slist* list = curl_slist_append(nullptr, ("-" + key).c_str());
    curl_slist* added = list ? curl_slist_append(list, (key + ":" + entry).c_str()) : nullptr;
    // A failed append returns null and leaves the old list as it was, so the first node has to be
    // freed here; freeing a null list does nothing.
    if (!added) curl_slist_free_all(list);
    return added;
}

// Counted for each hop: a redirect body of exactly 65536 bytes is still read to its end, one byte
// more stops the transfer.
constexpr std::size_t MaxRedirectBody = 64 * 1024;

bool IsRedirectStatus(long status) {
    return status >= 300 && status < 400;
}

// Returning fewer bytes than were offered makes curl stop with a general write error. The cause is
// therefore kept in the Transfer (tooLarge, writeFailed, redirected) or is found again by Perform
// in the cancel flag.
std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (t->cancel && t->cancel->load()) return 0;
    long status = 0;
    // The status line and headers come before the body, so the status is already known at the
    // first chunk.
    curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
    if (IsRedirectStatus(status)) {
        // The body of a redirect is never the answer. It is read to its end (curl names the target
        // only then), but a redirect with an endless body is cut off.
        t->redirected = true;
        t->redirectBytes += n;
        return t->redirectBytes > MaxRedirectBody ? 0 : n;
    }
    // Tested before anything is stored, so neither the text nor the file grows past its limit.
    // With maxBytes 100 and 90 bytes held, a chunk of 10 is taken and one of 11 ends the transfer.
    if ((t->text && t->text->size() + n > t->maxBytes) || (t->expected && t->received + n > t->expected)) {
        t->tooLarge = true;
        return 0;
    }
    if (t->text) t->text->append(data, n);
    if (t->file) {
        if (std::fwrite(data, 1, n, t->file) != n) {
            t->writeFailed = true;
            return 0;
        }
        // The CRC runs over the same bytes in the same order as the writes, so GetFile need not
        // read the file back to check it.
        t->crc.Add(reinterpret_cast<const std::uint8_t*>(data), n);
    }
    t->received += n;
    if (t->progress && *t->progress) (*t->progress)(t->received, t->expected);
    return n;
}

// Lets a cancel take effect while no data arrives, when OnData is not called. A result other than
// 0 makes curl end with CURLE_ABORTED_BY_CALLBACK.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->cancel && t->cancel->load() ? 1 : 0;
}

// curl copies the URL, but keeps plain pointers to t and errorText, so both must outlive
// curl_easy_perform.
void SetOptions(CURL* c, const std::string& url, Transfer& t, const TransferLimits& limits, long remainingMs,
                char* errorText) {
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https,http");
    // Redirects are checked against our own address rules before they are followed (Perform).
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which would not work with transfers on
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Turns a status of 400 or more into CURLE_HTTP_RETURNED_ERROR, so that a server's error page
    // is not taken for the answer.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    // At least 1 here and below, because 0 does not mean "at once" to curl: it selects the default
    // connect timeout, and it switches the low-speed check off.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, std::max(1L, limits.ConnectSeconds));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, remainingMs);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, limits.LowSpeedBytesPerSecond));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, limits.LowSpeedSeconds));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    // Progress calls are off by default; without this OnProgress would never run.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(c, CURLOPT_OPENSOCKETFUNCTION, OnOpenSocket);
    curl_easy_setopt(c, CURLOPT_OPENSOCKETDATA, &t);
}

// Reached only after Perform has ruled out the causes noted by the callbacks. A connect timeout
// also counts as TooSlow, while failed name lookups and rejected certificates fall under
// Unreachable.
EFailureKind KindOf(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return EFailureKind::TooSlow;
    case CURLE_HTTP_RETURNED_ERROR:
        return EFailureKind::HttpError;
    case CURLE_ABORTED_BY_CALLBACK:
        return EFailureKind::Cancelled;
    default:
        return EFailureKind::Unreachable;
    }
}

// Runs hops until one gives an answer or a failure. Ok is set only for a completed transfer whose
// status is not a redirect; the caller still has to check what was received.
HttpResult Perform(const std::string& firstUrl, Transfer& t, const TransferLimits& limits) {
    if (!IsAllowedServerUrl(firstUrl))
        return HttpResult::Failed(EFailureKind::Other, "refused address (HTTPS required): " + firstUrl);
    // One deadline for the whole chain, so redirects cannot stretch the time: with 60 seconds in
    // total and 45 spent on the first hop, the second gets at most 15000 ms. The steady clock
    // ignores changes of the system time.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(std::max(1L, limits.TotalSeconds));
    std::string url = firstUrl;
    // This machine may be reached only while every address so far was one of its own: a remote
    // host can neither redirect there nor resolve there once its address was allowed.
    bool onlyLoopback = true;
    for (int hop = 0;; ++hop) {
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Must end here, since a timeout of 0 would mean "no limit" to curl.
        if (remaining.count() <= 0)
            return HttpResult::Failed(EFailureKind::TooSlow, "time limit reached: " + url);
        CURL* c = Handle();
        if (!c) return HttpResult::Failed(EFailureKind::Other, "cannot create a connection handle");
        char errorText[CURL_ERROR_SIZE] = {};
        t.curl = c;
        t.redirected = false;
        t.redirectBytes = 0;
        // Once false it stays false, so a chain that has left this machine cannot lead back to it.
        onlyLoopback = onlyLoopback && IsLoopbackServerUrl(url);
        t.mayReachLoopback = onlyLoopback;
        t.mustBeLoopback =
            url.size() >= 7 && (url.compare(0, 7, "http://") == 0 || url.compare(0, 7, "HTTP://") == 0);
        t.refusedAddress.clear();
        SetOptions(c, url, t, limits, static_cast<long>(remaining.count()), errorText);
        curl_slist* pinned = PinnedAddresses(url);
        if (pinned) curl_easy_setopt(c, CURLOPT_RESOLVE, pinned);
        CURLcode code = curl_easy_perform(c);
        if (pinned) {
            // The handle lives on with the thread, so the list is taken out of it before it is
            // freed.
            curl_easy_setopt(c, CURLOPT_RESOLVE, static_cast<curl_slist*>(nullptr));
            curl_slist_free_all(pinned);
        }
        // Looked at before curl's code, which would show a refused socket only as a failed
        // connection.
        if (!t.refusedAddress.empty())
            return HttpResult::Failed(
                EFailureKind::Redirect,
                "refused connection to " + t.refusedAddress + " (" +
                    (t.mayReachLoopback ? "plain http to a remote host" : "a remote host on this machine") +
                    "): " + url);
        HttpResult result;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.StatusCode);
        // A redirect with a body shows in t.redirected, even where OnData cut the body off and
        // code is an error. One without a body never reaches OnData and shows only in the status.
        if (t.redirected || (code == CURLE_OK && IsRedirectStatus(result.StatusCode))) {
            char* location = nullptr;
            // The string belongs to the handle and has to be copied before the next hop resets it.
            curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &location);
            const std::string target = location ? location : "";
            if (target.empty())
                return HttpResult::Failed(EFailureKind::Redirect, "redirect without a target: " + url,
                                          result.StatusCode);
            if (!IsAllowedRedirect(url, target))
                return HttpResult::Failed(EFailureKind::Redirect,
                                          "redirected to a refused address " + target + ": " + url,
                                          result.StatusCode);
            // hop starts at 0, so with MaxRedirects at 5 up to six requests are sent, and a
            // redirect in answer to the sixth fails.
            if (hop >= HttpClient::MaxRedirects)
                return HttpResult::Failed(EFailureKind::Redirect, "too many redirects: " + firstUrl,
                                          result.StatusCode);
            url = target;
            continue;
        }
        // Comes before the cancel test: a transfer that completed counts as a success even if the
        // flag was set at its very end.
        if (code == CURLE_OK) {
            result.Ok = true;
            return result;
        }
        // This and the next two tests must stay ahead of KindOf, which would report a stop from
        // OnData as Unreachable.
        if (t.tooLarge)
            return HttpResult::Failed(t.file ? EFailureKind::BadFile : EFailureKind::BadManifest,
                                      "answer larger than expected: " + url, result.StatusCode);
        if (t.writeFailed)
            return HttpResult::Failed(EFailureKind::Storage, "cannot write the download of " + url,
                                      result.StatusCode);
        if (t.cancel && t.cancel->load())
            return HttpResult::Failed(EFailureKind::Cancelled, "download cancelled: " + url,
                                      result.StatusCode);
        return HttpResult::Failed(
            KindOf(code), std::string(errorText[0] ? errorText : curl_easy_strerror(code)) + ": " + url,
            result.StatusCode);
    }
}

// The 64 random bits keep two downloads of the same path from sharing a file, and the name stays
// in the folder of path so that the rename does not cross file systems. The suffix takes 1 + 16 +
// 5 characters and a terminator, 23 of the 32 bytes.
std::string TempNameFor(const std::string& path) {
    thread_local std::mt19937_64 rng{std::random_device{}()};
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.part", static_cast<unsigned long long>(rng()));
    return path + suffix;
}

} // namespace

HttpResult HttpClient::GetText(const std::string& url, const TransferLimits& limits, std::size_t maxBytes,
                               const std::atomic<bool>* cancel) {
    std::string body;
    Transfer t;
    t.cancel = cancel;
    t.text = &body;
    t.maxBytes = maxBytes;
    HttpResult result = Perform(url, t, limits);
    // Text from a failed transfer may be cut short, so it is dropped.
    if (result.Ok) result.Body = std::move(body);
    return result;
}

HttpResult HttpClient::GetFile(const std::string& url, const std::string& path, const FileCheck& expect,
                               const TransferLimits& limits, const DownloadProgress& progress,
                               const std::atomic<bool>* cancel) {
    // A size of 0 would mean "unknown" to the transfer and let an endless answer fill the disk.
    if (expect.Size == 0) return HttpResult::Failed(EFailureKind::BadFile, "no expected size for " + url);
    const std::string temp = TempNameFor(path);
    HttpResult result;
    Transfer t;
    t.cancel = cancel;
    t.expected = expect.Size;
    t.progress = &progress;
    t.file = std::fopen(temp.c_str(), "wb");
    if (!t.file) {
        return HttpResult::Failed(EFailureKind::Storage, "cannot create " + temp);
    }
    result = Perform(url, t, limits);
    // No fsync: a process crash cannot lose written data, and after a power cut a damaged cached
    // bundle fails its load CRC and is deleted, so it is fetched again.
    bool flushed = std::fflush(t.file) == 0;
    // fclose stands first so that it runs even after a failed flush; its own failure counts too.
    flushed = std::fclose(t.file) == 0 && flushed;
    std::error_code ec;
    if (result.Ok && !flushed)
        result = HttpResult::Failed(EFailureKind::Storage, "cannot write " + temp, result.StatusCode);
    // OnData stops an answer that is too long; one that is too short, or has the right length but
    // other bytes, is caught here.
    if (result.Ok && (t.received != expect.Size || t.crc.Value() != expect.Crc))
        result = HttpResult::Failed(EFailureKind::BadFile,
                                    "downloaded file does not match its manifest (size " +
                                        std::to_string(t.received) + " of " + std::to_string(expect.Size) +
                                        "): " + url,
                                    result.StatusCode);
    if (result.Ok) {
        // The file is closed and checked by now. The rename replaces an old file in one step, so a
        // reader finds either the old file or the complete new one.
        std::filesystem::rename(temp, path, ec);
        if (ec)
            result = HttpResult::Failed(EFailureKind::Storage, "cannot store " + path + ": " + ec.message(),
                                        result.StatusCode);
    }
    // Also clears up after a failed rename. An error from the removal is ignored, and result keeps
    // the first cause.
    if (!result.Ok) std::filesystem::remove(temp, ec);
    return result;
}

} // namespace Engine::Assets
