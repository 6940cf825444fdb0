// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every download of the page does with its answer, whichever way it was asked for (a blocking
// request or one that runs between frames).
#include <string>

#include "Engine/Assets/HttpClient.h"

namespace Engine::Assets::Web {

// Whether an answer that the browser took from `landed` after asking `asked` may be used: the
// browser follows redirects itself, so where it ended must be an address HttpClient would follow to.
bool MayLandOn(const std::string& asked, const std::string& landed);

// Checks a file's bytes against its manifest entry, writes them under a temporary name beside path
// and renames that over path; the folder then goes on to the device's storage for the next visit.
// On any failure path is left as it was.
HttpResult StoreCheckedFile(const std::string& url, const std::string& body, const std::string& path,
                            const FileCheck& expect, long status);

} // namespace Engine::Assets::Web
