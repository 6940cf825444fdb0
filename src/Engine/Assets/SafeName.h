// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names that come from outside (a manifest, a server's answer) become file names in the cache.
// These checks run before any of them touches the file system.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sockaddr;

namespace Engine::Assets {

// A plain file name: not empty, not absolute, no separator, no "..", no control characters.
bool IsSafeFileName(std::string_view name);

// A package version as it is spliced into file names: a safe file name of at most 64 letters,
// digits, '.', '_' or '-'.
bool IsSafeVersion(std::string_view version);

// The asset server may be reached over HTTPS only; plain http is let through for a loopback host
// (tests and local development).
bool IsAllowedServerUrl(std::string_view url);

// Whether the address names the player's own machine. Decided by address, not by spelling: every
// form of 127.0.0.0/8, 0.0.0.0/8, ::1 and :: (also IPv4-mapped, and 127.1, 0x7f.0.0.1,
// 2130706433 ...), localhost and its subdomains, and any name that resolves to one of them.
bool IsLoopbackServerUrl(std::string_view url);
bool IsLoopbackHost(const std::string& host);

// A redirect stays within the address rules, and an answer from a remote host cannot send the
// game to a service on the player's own machine.
bool IsAllowedRedirect(std::string_view from, std::string_view to);

// The host of "scheme://host[:port]/...", lower case, brackets kept for IPv6; empty when refused.
std::string HostOfUrl(std::string_view url);

// Whether a numeric address (IPv4 in any spelling, IPv6 with or without brackets) is this
// machine's; nothing when the text is not an address.
std::optional<bool> IsLoopbackAddress(std::string_view address);
// The same for the address a connection is really made to.
bool IsLoopbackSocketAddress(const sockaddr* address);

// Names are resolved by the system unless a resolver is set (tests: a stub); an empty one puts
// the system's back. The answer is the numeric addresses of the name.
using HostResolver = std::function<std::vector<std::string>(const std::string& host)>;
void SetHostResolver(HostResolver resolver);
std::vector<std::string> ResolveHost(const std::string& host);

} // namespace Engine::Assets
