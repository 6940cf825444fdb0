// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 to code points and back. Texts come from layouts, saves and translations, so a broken
// byte sequence decodes to U+FFFD per bad byte instead of being trusted.
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI::Text {

inline constexpr char32_t ReplacementChar = 0xFFFD;

// The code point starting at byte `i` of `text` (i < text.size()), moving `i` past it; what
// DecodeUtf8 makes of the text, one code point at a time, for loops that keep no decoded copy.
inline char32_t DecodeNextUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    const int len = lead >= 0xC2 && lead <= 0xDF   ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    bool ok = len > 0 && i + static_cast<std::size_t>(len) <= text.size();
    char32_t cp = len == 2 ? (lead & 0x1F) : len == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (int k = 1; ok && k < len; ++k) {
        const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        ok = (c & 0xC0) == 0x80;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are as bad as broken bytes.
    if (ok && ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
               (cp >= 0xD800 && cp <= 0xDFFF)))
        ok = false;
    if (!ok) {
        ++i;
        return ReplacementChar;
    }
    i += static_cast<std::size_t>(len);
    return cp;
}

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);
std::string EncodeUtf8(std::u32string_view text);

} // namespace Engine::UI::Text
