// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names that come from outside (a manifest, a server's answer) become file names in the cache.
// These checks run before any of them touches the file system.
#include <string_view>

namespace Engine::Assets {

// A plain file name: not empty, not absolute, no separator, no "..", no control characters.
bool IsSafeFileName(std::string_view name);

// A package version as it is spliced into file names: a safe file name of at most 64 letters,
// digits, '.', '_' or '-'.
bool IsSafeVersion(std::string_view version);

// The asset server may be reached over HTTPS only; plain http is let through for a loopback host
// (tests and local development).
bool IsAllowedServerUrl(std::string_view url);

// Whether the address names the player's own machine (127.0.0.1, localhost or [::1]).
bool IsLoopbackServerUrl(std::string_view url);

} // namespace Engine::Assets
