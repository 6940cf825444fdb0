// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Text/RichText.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Engine/UI/Text/Utf8.h"

namespace Engine::UI::Text {

namespace {

// Turns a markup string into a flat list of characters, each with its colour and link index, in
// one left-to-right pass. Parse decodes the UTF-8, then at a '<' lets ReadTag judge the tag's
// shape and its own apply step judge the meaning. Only if both accept is the tag skipped;
// otherwise the '<' is emitted as a character and scanning resumes right after it. Two separate
// stacks hold the open colours and links, so the innermost of each kind styles the next character.
struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// The colour names layouts and game texts use, with their usual web values.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},
}};

// Folds ASCII letters only; other code points come back unchanged, so matching does not depend on
// a locale.
char32_t Lower(char32_t c) {
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    return -1;
}

// Red sits in the top byte and alpha in the lowest: 0xffa500ff gives 255, 165, 0, 255.
Color FromRgba(std::uint32_t v) {
    return Color::FromBytes(static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                            static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v));
}

// Takes the digits without the '#'. `out` is written only after every digit has been checked, so a
// failure leaves it as it was.
bool ParseHex(std::string_view hex, Color& out) {
    const std::size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    std::array<int, 8> d{};
    for (std::size_t i = 0; i < n; ++i)
        if ((d[i] = HexDigit(static_cast<unsigned char>(hex[i]))) < 0) return false;
    // Alpha starts at 255 and keeps that value when only 3 or 6 digits are given.
    std::array<int, 4> ch{0, 0, 0, 255};
    const bool shortForm = n <= 4;
    const std::size_t count = shortForm ? n : n / 2;
    // Times 17 doubles a short digit: 8 becomes 136, which is 0x88. In the long form "a5" becomes
    // 10 * 16 + 5 = 165.
    for (std::size_t i = 0; i < count; ++i)
        ch[i] = shortForm ? d[i] * 17 : d[2 * i] * 16 + d[2 * i + 1];
    out = Color::FromBytes(static_cast<std::uint8_t>(ch[0]), static_cast<std::uint8_t>(ch[1]),
                           static_cast<std::uint8_t>(ch[2]), static_cast<std::uint8_t>(ch[3]));
    return true;
}

enum class TagKind { Color, Link };

struct Tag {
    TagKind kind;
    bool closing = false;
    std::u32string value;
    std::size_t length = 0; // code points from '<' to '>' inclusive
};

// Only `got` is folded, so `want` must be given in lower case.
bool NameIs(std::u32string_view got, std::string_view want) {
    if (got.size() != want.size()) return false;
    for (std::size_t i = 0; i < got.size(); ++i)
        if (Lower(got[i]) != static_cast<unsigned char>(want[i])) return false;
    return true;
}

// The value after '=': quoted with " or ', or bare up to '>'.
std::optional<std::u32string> TagValue(std::u32string_view body) {
    if (body.empty()) return std::u32string{};
    const char32_t q = body.front();
    if (q == '"' || q == '\'') {
        // The size check rejects a lone quote, which would otherwise count as both its own opening
        // and closing quote.
        if (body.size() < 2 || body.back() != q) return std::nullopt;
        return std::u32string(body.substr(1, body.size() - 2));
    }
    if (body.find_first_of(U"\"'") != std::u32string_view::npos) return std::nullopt;
    return std::u32string(body);
}

// Expects text[at] to be '<'. Checks the form only; whether a colour exists or a closing tag has a
// partner is left to Parse.
std::optional<Tag> ReadTag(std::u32string_view text, std::size_t at) {
    // The first '>' ends the tag even inside quotes, so <link="a>b"> is cut to an unclosed quote
    // and rejected.
    const std::size_t close = text.find('>', at + 1);
    if (close == std::u32string_view::npos) return std::nullopt;
    std::u32string_view inner = text.substr(at + 1, close - at - 1);
    // A second '<' before the '>' makes this one plain text; in "< <color=red>" the real tag is
    // still found when the scan reaches it.
    if (inner.find('<') != std::u32string_view::npos) return std::nullopt;
    Tag tag;
    tag.length = close - at + 1;
    if (!inner.empty() && inner.front() == '/') {
        tag.closing = true;
        inner.remove_prefix(1);
        if (NameIs(inner, "color"))
            tag.kind = TagKind::Color;
        else if (NameIs(inner, "link"))
            tag.kind = TagKind::Link;
        else
            return std::nullopt;
        return tag;
    }
    const std::size_t eq = inner.find('=');
    // Without an '=' `eq` is npos, and substr then takes the whole of `inner` as the name.
    const std::u32string_view name = inner.substr(0, eq);
    if (NameIs(name, "color"))
        tag.kind = TagKind::Color;
    else if (NameIs(name, "link"))
        tag.kind = TagKind::Link;
    else
        return std::nullopt;
    if (eq == std::u32string_view::npos) {
        if (tag.kind == TagKind::Color) return std::nullopt; // a colour needs a value
        return tag;
    }
    auto value = TagValue(inner.substr(eq + 1));
    if (!value) return std::nullopt;
    tag.value = std::move(*value);
    return tag;
}

} // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1), out);
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(Lower(static_cast<unsigned char>(c))); });
    for (const NamedColor& nc : kNamedColors) {
        if (nc.name == lower) {
            out = FromRgba(nc.rgba);
            return true;
        }
    }
    return false;
}

RichText RichText::Parse(std::string_view markup, Color baseColor, bool richText) {
    RichText result;
    const std::u32string text = DecodeUtf8(markup);
    result.m_chars.reserve(text.size());
    // The base colour stays at the bottom and is never popped, so colors.back() is valid
    // throughout.
    std::vector<Color> colors{baseColor};
    std::vector<int> links;
    auto emit = [&](char32_t cp) {
        // With nested links a character belongs to the innermost one only; the outer link's text
        // and count leave it out.
        const int link = links.empty() ? -1 : links.back();
        result.m_chars.push_back({cp, colors.back(), link});
        if (link >= 0) {
            LinkInfo& info = result.m_links[static_cast<std::size_t>(link)];
            AppendUtf8(info.text, cp);
            ++info.charCount;
        }
    };
    auto apply = [&](const Tag& tag) {
        if (tag.kind == TagKind::Color) {
            if (tag.closing) {
                // Only the base colour is left, so this closing tag is a stray one; false makes
                // the loop show it as text.
                if (colors.size() < 2) return false;
                colors.pop_back();
                return true;
            }
            Color c;
            if (!ParseColor(EncodeUtf8(tag.value), c)) return false;
            colors.push_back(c);
            return true;
        }
        if (tag.closing) {
            if (links.empty()) return false;
            links.pop_back();
            return true;
        }
        LinkInfo info;
        info.id = EncodeUtf8(tag.value);
        // The link's first character has not been emitted yet, so its index equals the current
        // count.
        info.firstChar = static_cast<int>(result.m_chars.size());
        result.m_links.push_back(std::move(info));
        links.push_back(static_cast<int>(result.m_links.size()) - 1);
        return true;
    };
    // For "a<color=red>b</color>" the index goes 0, 1, 12, 13, 21 and two characters come out.
    // Tags left open simply apply to the end.
    for (std::size_t i = 0; i < text.size();) {
        if (richText && text[i] == '<') {
            if (auto tag = ReadTag(text, i); tag && apply(*tag)) {
                i += tag->length;
                continue;
            }
        }
        emit(text[i]);
        ++i;
    }
    return result;
}

std::string RichText::PlainText() const {
    std::string out;
    out.reserve(m_chars.size());
    for (const StyledChar& c : m_chars)
        AppendUtf8(out, c.cp);
    return out;
}

} // namespace Engine::UI::Text
