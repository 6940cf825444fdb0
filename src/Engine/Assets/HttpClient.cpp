#include "Engine/Assets/HttpClient.h"

#include <cstdio>
#include <curl/curl.h>
#include <filesystem>
#include <mutex>
#include <random>

#include "Engine/Assets/Crc32.h"
#include "Engine/Assets/SafeName.h"

namespace Engine::Assets {
namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One easy handle per thread: libcurl keeps the connection of the last request open in it.
struct ThreadHandle {
    CURL* curl = nullptr;
    ThreadHandle() {
        GlobalInit();
        curl = curl_easy_init();
    }
    ~ThreadHandle() {
        if (curl) curl_easy_cleanup(curl);
    }
};

CURL* Handle() {
    thread_local ThreadHandle handle;
    curl_easy_reset(handle.curl);
    return handle.curl;
}

struct Transfer {
    const std::atomic<bool>* cancel = nullptr;
    std::string* text = nullptr;
    std::size_t maxBytes = 0;
    std::FILE* file = nullptr;
    Crc32 crc;
    std::uint64_t received = 0;
    std::uint64_t expected = 0; // 0: unknown
    const DownloadProgress* progress = nullptr;
    bool tooLarge = false;
    bool writeFailed = false;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (t->cancel && t->cancel->load()) return 0;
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
        t->crc.Add(reinterpret_cast<const std::uint8_t*>(data), n);
    }
    t->received += n;
    if (t->progress && *t->progress) (*t->progress)(t->received, t->expected);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->cancel && t->cancel->load() ? 1 : 0;
}

HttpResult Perform(const std::string& url, Transfer& t, long totalTimeout, long stallTimeout) {
    HttpResult result;
    if (!IsAllowedServerUrl(url)) {
        result.Error = "refused address (HTTPS required): " + url;
        return result;
    }
    CURL* c = Handle();
    if (!c) {
        result.Error = "cannot create a connection handle";
        return result;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, stallTimeout);
    if (totalTimeout > 0) curl_easy_setopt(c, CURLOPT_TIMEOUT, totalTimeout);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, stallTimeout);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.StatusCode);
    if (code == CURLE_OK) {
        result.Ok = true;
        return result;
    }
    if (t.tooLarge)
        result.Error = "answer larger than expected: " + url;
    else if (t.writeFailed)
        result.Error = "cannot write the download of " + url;
    else if (t.cancel && t.cancel->load())
        result.Error = "download cancelled: " + url;
    else
        result.Error = std::string(errorText[0] ? errorText : curl_easy_strerror(code)) + ": " + url;
    return result;
}

std::string TempNameFor(const std::string& path) {
    thread_local std::mt19937_64 rng{std::random_device{}()};
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.part", static_cast<unsigned long long>(rng()));
    return path + suffix;
}

} // namespace

HttpResult HttpClient::GetText(const std::string& url, int timeoutSeconds, std::size_t maxBytes,
                               const std::atomic<bool>* cancel) {
    std::string body;
    Transfer t;
    t.cancel = cancel;
    t.text = &body;
    t.maxBytes = maxBytes;
    HttpResult result = Perform(url, t, timeoutSeconds, timeoutSeconds);
    if (result.Ok) result.Body = std::move(body);
    return result;
}

HttpResult HttpClient::GetFile(const std::string& url, const std::string& path, const FileCheck& expect,
                               int stallTimeoutSeconds, const DownloadProgress& progress,
                               const std::atomic<bool>* cancel) {
    const std::string temp = TempNameFor(path);
    HttpResult result;
    Transfer t;
    t.cancel = cancel;
    t.expected = expect.Size;
    t.progress = &progress;
    t.file = std::fopen(temp.c_str(), "wb");
    if (!t.file) {
        result.Error = "cannot create " + temp;
        return result;
    }
    result = Perform(url, t, 0, stallTimeoutSeconds);
    // No fsync: a process crash cannot lose written data, and after a power cut a damaged cached
    // bundle fails its load CRC and is deleted, so it is fetched again.
    bool flushed = std::fflush(t.file) == 0;
    flushed = std::fclose(t.file) == 0 && flushed;
    std::error_code ec;
    if (result.Ok && !flushed) result = {false, result.StatusCode, "cannot write " + temp, {}};
    if (result.Ok && (t.received != expect.Size || t.crc.Value() != expect.Crc))
        result = {false,
                  result.StatusCode,
                  "downloaded file does not match its manifest (size " + std::to_string(t.received) + " of " +
                      std::to_string(expect.Size) + "): " + url,
                  {}};
    if (result.Ok) {
        std::filesystem::rename(temp, path, ec);
        if (ec) result = {false, result.StatusCode, "cannot store " + path + ": " + ec.message(), {}};
    }
    if (!result.Ok) std::filesystem::remove(temp, ec);
    return result;
}

} // namespace Engine::Assets
