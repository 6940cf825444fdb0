// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/BaseComponent.h"

#include <SDL_misc.h>
#include <SDL_platform.h>

#include <algorithm>
#include <array>

#include "Engine/Core/Log.h"

namespace Engine::Framework {

// Keeps the target and measured frame rates, records the request to end, and vets web addresses
// before SDL opens them. CountFrame adds up real time and frames until a window of at least one
// second is full, then publishes one average. OpenURL goes through IsAllowedURL, which uses the
// file-local helpers to cut the host out of the address and lower its case.
void BaseComponent::SetFrameRate(int frameRate) {
    m_frameRate = std::clamp(frameRate, MinFrameRate, MaxFrameRate);
}

void BaseComponent::CountFrame(float realElapseSeconds) {
    // The negated comparison also rejects NaN, which fails every comparison and would otherwise
    // stay in m_window for good.
    if (!(realElapseSeconds >= 0.0f) || realElapseSeconds > 60.0f) return; // a clock jump says nothing
    m_window += realElapseSeconds;
    ++m_windowFrames;
    if (m_window < 1.0f) return;
    // Divides by the time actually gathered, not by one second: 50 frames over 1.25 s give 40, and
    // a single frame of 2 s gives 0.5.
    m_measured = static_cast<float>(m_windowFrames) / m_window;
    m_window = 0.0f;
    m_windowFrames = 0;
}

void BaseComponent::Shutdown(ShutdownType type) {
    if (type == ShutdownType::Restart)
        Log::Info("BaseComponent: restart is not supported; the application ends");
    m_shutdown = true;
}

namespace {

// Only s is folded to lower case, so the prefix must be passed in lower case already.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The host of "scheme://[userinfo@]host[:port][/...]", brackets kept for IPv6 literals.
std::string_view HostOf(std::string_view rest) {
    // The path, query and fragment go first, so an '@' or ':' in them cannot be taken for part of
    // the host.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        // The colon cut below would break an IPv6 literal: "[::1]:8080" must give "[::1]", not
        // "[". An unclosed bracket gives an empty host, which the caller refuses.
        return close == std::string_view::npos ? std::string_view() : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

} // namespace

bool BaseComponent::IsAllowedURL(std::string_view url) {
    if (url.empty() || url.size() > 2048) return false;
    // Read as unsigned, or bytes from 0x80 up could turn negative and be refused as control
    // characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false; // no spaces or control characters anywhere
    std::string_view rest;
    bool secure = false;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
        secure = true;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    const std::string host = Lower(HostOf(rest));
    if (host.empty()) return false;
    if (secure) return true;
    static constexpr std::array<std::string_view, 3> loopback = {"localhost", "127.0.0.1", "[::1]"};
    // The whole host must match, so "localhost.example.com" over http is refused.
    return std::find(loopback.begin(), loopback.end(), host) != loopback.end();
}

bool BaseComponent::OpenURL(std::string_view url) {
    if (!IsAllowedURL(url)) {
        Log::Error("BaseComponent: refused to open '" + std::string(url) +
                   "' (only https, or http on a loopback host)");
        return false;
    }
    // A string_view need not end in a null, which SDL_OpenURL requires.
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Error("BaseComponent: could not open '" + text + "'");
        return false;
    }
    return true;
}

std::string BaseComponent::PlatformName() {
    return SDL_GetPlatform();
}

} // namespace Engine::Framework
