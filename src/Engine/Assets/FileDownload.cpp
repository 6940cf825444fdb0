// SPDX-License-Identifier: GPL-3.0-or-later
// Where requests run on worker threads, the downloader hands its files to HttpClient::GetFile
// there; the web's between-frames downloads are in Web/FileDownload.cpp.
#ifndef __EMSCRIPTEN__
#include "Engine/Assets/FileDownload.h"

namespace Engine::Assets {

bool FileDownload::RunsBetweenFrames() {
    return false;
}

std::unique_ptr<FileDownload> FileDownload::Start(const std::string&, const std::string&, const FileCheck&,
                                                  const TransferLimits&, const std::atomic<bool>*) {
    return nullptr;
}

} // namespace Engine::Assets
#endif
