// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/SafeName.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>

namespace Engine::Assets {

// Decides which file names, version strings and server addresses the program accepts. Names and
// versions are checked character by character. For addresses, IsAllowedServerUrl takes the host
// out of the lowercased text and accepts https with a host, but plain http only when
// IsLoopbackHost finds that the host is this machine. That test tries the text as a literal
// address first and looks the name up last, through a replaceable resolver that is shared under a
// mutex. IsAllowedRedirect builds on the same checks.
bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name.size() > 255) return false;
    // Refused anywhere in the name, so "a..b" fails as well as "..".
    if (name.find("..") != std::string_view::npos) return false;
    for (char ch : name) {
        // Where char is signed, bytes from 0x80 up are negative and would count as control
        // characters, which would refuse UTF-8 names.
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || ch == '/' || ch == '\\' || ch == ':') return false;
    }
    return true;
}

// Narrower than a file name: "1.0.3-beta_2" passes, "1.0 3" fails on the space and "1..2" on the
// double dot.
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
    // For "example.com:8080/a" the authority is "example.com:8080" and the host "example.com".
    // Without a delimiter, end is npos and substr takes the whole rest.
    auto end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    // Some parsers read a backslash as a slash and would end the host elsewhere, so it is refused
    // too.
    if (authority.find('@') != std::string_view::npos || authority.find('\\') != std::string_view::npos)
        return {};
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        // "[::1]:80" gives "[::1]". The brackets must be handled before the port is cut off, as
        // the address itself contains colons. Without a closing bracket the host is empty.
        return close == std::string_view::npos ? std::string() : std::string(authority.substr(0, close + 1));
    }
    return std::string(authority.substr(0, authority.find(':')));
}

// Built on first use, so it can be called during static initialisation. An empty resolver stands
// for the system's lookup. Hold ResolverMutex while touching it.
HostResolver& Resolver() {
    static HostResolver resolver;
    return resolver;
}

std::mutex& ResolverMutex() {
    static std::mutex mutex;
    return mutex;
}

// Gives the addresses of a name as numeric text, or an empty list when the lookup fails.
std::vector<std::string> SystemResolve(const std::string& host) {
    std::vector<std::string> out;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type, getaddrinfo may list the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return out;
    for (addrinfo* a = found; a; a = a->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        // NI_NUMERICHOST asks for the address itself instead of a reverse lookup of its name.
        if (getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            out.emplace_back(text);
    }
    freeaddrinfo(found);
    return out;
}

bool IsLoopbackV4(std::uint32_t hostOrder) {
    const std::uint32_t first = hostOrder >> 24;
    return first == 127 || first == 0; // 127.0.0.0/8, and 0.0.0.0/8, which reaches this machine
}

bool IsLoopbackV6(const in6_addr& a) {
    const std::uint8_t* b = a.s6_addr;
    static const std::uint8_t zero[16] = {};
    if (std::memcmp(b, zero, 15) == 0 && (b[15] == 1 || b[15] == 0)) return true; // ::1 and ::
    const std::uint32_t v4 = static_cast<std::uint32_t>(b[12]) << 24 |
                             static_cast<std::uint32_t>(b[13]) << 16 |
                             static_cast<std::uint32_t>(b[14]) << 8 | b[15];
    // ::ffff:a.b.c.d (mapped) and ::a.b.c.d (the old compatible form) carry an IPv4 address.
    const bool mapped = std::memcmp(b, zero, 10) == 0 && b[10] == 0xff && b[11] == 0xff;
    const bool compatible = std::memcmp(b, zero, 12) == 0;
    return (mapped || compatible) && IsLoopbackV4(v4);
}

} // namespace

// Has three outcomes: true or false for an address, and nullopt for text that is no address, which
// tells IsLoopbackHost to go on with it as a name.
std::optional<bool> IsLoopbackAddress(std::string_view address) {
    std::string text(address);
    // "[::1%lo]" becomes "::1%lo" here and "::1" on the next line, since inet_pton takes neither
    // brackets nor a zone.
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    if (auto percent = text.find('%'); percent != std::string::npos) text.resize(percent); // a zone
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) return IsLoopbackV6(v6);
    // inet_aton takes every spelling a URL parser may take for IPv4: 127.1, 0x7f.0.0.1, 0177.0.0.1,
    // 2130706433.
    in_addr v4{};
    // Some versions of inet_aton ignore what follows a space, so the characters are checked first.
    // A word like "cafe" passes that check but is refused by inet_aton, and ends as nullopt.
    if (!text.empty() && text.find_first_not_of("0123456789abcdefABCDEFxX.") == std::string::npos &&
        inet_aton(text.c_str(), &v4) != 0)
        return IsLoopbackV4(ntohl(v4.s_addr));
    return std::nullopt;
}

// The family decides how the bytes are read, so it is checked before each cast. Null and other
// families count as not loopback.
bool IsLoopbackSocketAddress(const sockaddr* address) {
    if (!address) return false;
    if (address->sa_family == AF_INET)
        return IsLoopbackV4(ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr));
    if (address->sa_family == AF_INET6)
        return IsLoopbackV6(reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
    return false;
}

void SetHostResolver(HostResolver resolver) {
    std::lock_guard lock(ResolverMutex());
    Resolver() = std::move(resolver);
}

std::vector<std::string> ResolveHost(const std::string& host) {
    HostResolver resolver;
    {
        // Copied under the lock and called outside it, so a slow lookup does not hold up
        // SetHostResolver, and a resolver may call that itself without a deadlock.
        std::lock_guard lock(ResolverMutex());
        resolver = Resolver();
    }
    return resolver ? resolver(host) : SystemResolve(host);
}

bool IsLoopbackHost(const std::string& hostText) {
    std::string host = Lower(hostText);
    if (host.empty()) return false;
    // A literal address is decided here, without a lookup.
    if (auto literal = IsLoopbackAddress(host)) return *literal;
    if (host.front() == '[') return false; // brackets hold only addresses
    // A trailing dot marks a full DNS name, so "localhost." is the same host as "localhost".
    if (host.back() == '.') host.pop_back();
    if (host == "localhost" || host.ends_with(".localhost")) return true;
    // Any address of the name on this machine makes it this machine's: which one a connection
    // takes is not ours to choose.
    for (const std::string& address : ResolveHost(host))
        if (IsLoopbackAddress(address).value_or(false)) return true;
    return false;
}

namespace {} // namespace

// For http with a host name this may run a lookup, which blocks the calling thread.
bool IsAllowedServerUrl(std::string_view url) {
    std::string lower = Lower(url);
    // Refuses spaces and control characters, line breaks among them, anywhere in the address.
    for (char ch : lower)
        if (static_cast<unsigned char>(ch) <= 0x20) return false;
    if (lower.starts_with("https://")) return !HostOf(std::string_view(lower).substr(8)).empty();
    if (!lower.starts_with("http://")) return false;
    return IsLoopbackHost(HostOf(std::string_view(lower).substr(7)));
}

// A server elsewhere may not send the client to this machine, while a loopback server may redirect
// to loopback or to an https host. The target is checked first, so a refused one never has its
// source examined.
bool IsAllowedRedirect(std::string_view from, std::string_view to) {
    return IsAllowedServerUrl(to) && (!IsLoopbackServerUrl(to) || IsLoopbackServerUrl(from));
}

std::string HostOfUrl(std::string_view url) {
    std::string lower = Lower(url);
    std::string_view rest(lower);
    auto scheme = rest.find("://");
    if (scheme == std::string_view::npos) return {};
    return HostOf(rest.substr(scheme + 3));
}

// Here https is tested for loopback as well, so an https address may also need a lookup. Other
// schemes are never loopback.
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
