// SPDX-License-Identifier: GPL-3.0-or-later
// The HTTP client of a build without the network (QUILLARA_NETWORK off, and quillara-pack's host
// build): nothing of libcurl is needed, and every request fails saying why.
#ifdef QUILLARA_WITHOUT_NETWORK
#include "Engine/Assets/HttpClient.h"

namespace Engine::Assets {
namespace {

HttpResult NotBuiltIn(const std::string& url) {
    return HttpResult::Failed(EFailureKind::Other,
                              "downloads are not built into this game (built with QUILLARA_NETWORK off): " +
                                  url);
}

} // namespace

HttpResult HttpClient::GetText(const std::string& url, const TransferLimits&, std::size_t,
                               const std::atomic<bool>*) {
    return NotBuiltIn(url);
}

HttpResult HttpClient::GetFile(const std::string& url, const std::string&, const FileCheck&,
                               const TransferLimits&, const DownloadProgress&, const std::atomic<bool>*) {
    return NotBuiltIn(url);
}

} // namespace Engine::Assets
#endif
