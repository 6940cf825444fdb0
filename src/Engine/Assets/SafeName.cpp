// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/SafeName.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Engine::Assets {

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name.size() > 255) return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char ch : name) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || ch == '/' || ch == '\\' || ch == ':') return false;
    }
    return true;
}

bool IsSafeVersion(std::string_view version) {
    if (version.size() > 64 || !IsSafeFileName(version)) return false;
    return std::all_of(version.begin(), version.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '.' || ch == '_' || ch == '-';
    });
}

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The host part of "scheme://host[:port][/...]", brackets kept for IPv6. An address with user
// information is refused (empty host): parsers disagree on which '@' ends it.
std::string HostOf(std::string_view rest) {
    auto end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (authority.find('@') != std::string_view::npos || authority.find('\\') != std::string_view::npos)
        return {};
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        return close == std::string_view::npos ? std::string() : std::string(authority.substr(0, close + 1));
    }
    return std::string(authority.substr(0, authority.find(':')));
}

bool IsLoopbackHost(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

} // namespace

bool IsAllowedServerUrl(std::string_view url) {
    std::string lower = Lower(url);
    for (char ch : lower)
        if (static_cast<unsigned char>(ch) <= 0x20) return false;
    if (lower.starts_with("https://")) return !HostOf(std::string_view(lower).substr(8)).empty();
    if (!lower.starts_with("http://")) return false;
    return IsLoopbackHost(HostOf(std::string_view(lower).substr(7)));
}

bool IsLoopbackServerUrl(std::string_view url) {
    std::string lower = Lower(url);
    std::string_view rest(lower);
    if (rest.starts_with("https://"))
        rest.remove_prefix(8);
    else if (rest.starts_with("http://"))
        rest.remove_prefix(7);
    else
        return false;
    return IsLoopbackHost(HostOf(rest));
}

} // namespace Engine::Assets
