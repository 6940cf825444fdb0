// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Json/Writer.h"

#include <charconv>
#include <cmath>

#include "Engine/Json/ShortestFloat.h"

namespace Engine::Json {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    // C0 and C1 could only begin overlong two-byte forms, and 80 to BF are continuation bytes, so
    // every lead below C2 is refused. ASCII would give 0 here too, so callers must handle it
    // first.
    std::size_t n = c < 0xC2 ? 0 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF5 ? 4 : 0;
    // A sequence cut off by the end of the text is invalid. This check also keeps the reads of the
    // following bytes in bounds, including c1 below, since n is at least 2 from here on.
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    }
    unsigned char c1 = b(i + 1);
    if (c == 0xE0 && c1 < 0xA0) return 0; // overlong
    if (c == 0xED && c1 > 0x9F) return 0; // surrogate
    if (c == 0xF0 && c1 < 0x90) return 0; // overlong
    if (c == 0xF4 && c1 > 0x8F) return 0; // beyond U+10FFFF
    return n;
}

// Bytes that go out as they are: printable ASCII but the quote and the backslash.
constexpr bool Plain(unsigned char c) {
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

// Runs of plain bytes and of valid UTF-8 are appended whole; only what needs escaping or
// replacing goes byte by byte. The text is the same as escaping every byte on its own.
void AppendEscaped(std::string& out, std::string_view s) {
    static const char hex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t i = 0;
    while (i < s.size()) {
        // The inner loop stops only at the end or at a byte that needs escaping or replacing, so
        // the switch below never sees a plain byte or a valid sequence.
        const std::size_t runStart = i;
        while (i < s.size()) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (Plain(c)) {
                ++i;
            } else if (c >= 0x80) {
                const std::size_t n = Utf8Length(s, i);
                if (n == 0) break;
                i += n;
            } else {
                break;
            }
        }
        if (i > runStart) out.append(s.data() + runStart, i - runStart);
        if (i >= s.size()) break;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Only one byte is consumed even when a longer sequence was broken, so scanning resumes
        // right behind it. E2 82 41 gives two replacement characters and then a plain "A".
        ++i;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c >= 0x80) {
                out += "\xEF\xBF\xBD"; // not valid UTF-8
            } else {
                out += "\\u00";
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 15]);
            }
        }
    }
    out.push_back('"');
}

template <class F> void AppendFloating(std::string& out, F value) {
    // JSON has no spelling for NaN or infinity.
    if (!std::isfinite(value)) {
        out += "0.0";
        return;
    }
#ifdef QUILLARA_NO_FLOAT_TO_CHARS
    char buf[ShortestFloatBufferSize];
    char* end = WriteShortest(buf, value);
#else
    char buf[64];
    char* end = std::to_chars(buf, buf + sizeof buf, value).ptr;
#endif
    std::string_view text(buf, static_cast<std::size_t>(end - buf));
    out.append(text);
    // Only the new text is searched, not the whole output. 5 becomes "5.0" and -0.0 becomes
    // "-0.0", while 100000 comes out as "1e+05" and needs no suffix.
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

} // namespace

// Puts the comma before a value when one is due. After a key there is nothing to do, because Key
// already wrote the comma and marked the object as non-empty. In an array the first value finds
// false and only sets the flag; the second finds true and adds the comma. At the top level nothing
// is separated.
void Writer::BeforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_hasItems.empty()) return;
    if (m_hasItems.back()) m_out.push_back(',');
    m_hasItems.back() = true;
}

void Writer::BeginObject() {
    // Must come before the push, since it reads and sets the flag of the enclosing container, not
    // of the new one.
    BeforeValue();
    m_out.push_back('{');
    m_hasItems.push_back(false);
}

void Writer::EndObject() {
    m_out.push_back('}');
    // The enclosing container was already marked as non-empty when this object began. Calls must
    // pair up: popping with nothing open is undefined.
    m_hasItems.pop_back();
}

void Writer::BeginArray() {
    BeforeValue();
    m_out.push_back('[');
    m_hasItems.push_back(false);
}

void Writer::EndArray() {
    m_out.push_back(']');
    m_hasItems.pop_back();
}

// Needs an open object, because the flag of the innermost container is read unchecked. Exactly one
// value should follow, and m_afterKey keeps it from adding a second comma.
void Writer::Key(std::string_view name) {
    if (m_hasItems.back()) m_out.push_back(',');
    m_hasItems.back() = true;
    AppendEscaped(m_out, name);
    m_out.push_back(':');
    m_afterKey = true;
}

void Writer::Null() {
    BeforeValue();
    m_out += "null";
}

void Writer::Bool(bool value) {
    BeforeValue();
    m_out += value ? "true" : "false";
}

void Writer::Int(std::int64_t value) {
    BeforeValue();
    // The longest 64-bit values take 20 characters, sign included, so the conversion cannot run
    // out of room.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    m_out.append(buf, res.ptr);
}

void Writer::Uint(std::uint64_t value) {
    BeforeValue();
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    m_out.append(buf, res.ptr);
}

void Writer::Float(float value) {
    BeforeValue();
    // Formatted as a float, not widened first: 0.1f gives "0.1", where the same value as a double
    // would need many more digits.
    AppendFloating(m_out, value);
}

void Writer::Double(double value) {
    BeforeValue();
    AppendFloating(m_out, value);
}

void Writer::String(std::string_view text) {
    BeforeValue();
    AppendEscaped(m_out, text);
}

// Cuts the text back to the mark. Commas are written in front of members, so the cut removes the
// comma as well: {"a":1,"b":{} goes back to {"a":1. Only the innermost flag is restored, so the
// container that was innermost at the mark must be innermost again, with everything opened since
// then closed.
void Writer::Rewind(Mark mark) {
    m_out.resize(mark.size);
    if (!m_hasItems.empty()) m_hasItems.back() = mark.hadItems;
    // A key written after the mark may still be waiting for its value; without this the next value
    // would skip its comma.
    m_afterKey = false;
}

} // namespace Engine::Json
