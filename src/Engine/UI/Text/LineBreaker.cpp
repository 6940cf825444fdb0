// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Text/LineBreaker.h"

#include <algorithm>
#include <array>
#include <optional>

#ifdef QUILLARA_UNIBREAK
#include <linebreak.h>
#endif

namespace Engine::UI::Text {

namespace {

constexpr std::array<char32_t, 33> kClosing{U'。', U'，', U'、', U'！', U'？', U'）', U'」', U'』', U'】',
                                            U'》', U'〉', U'；', U'：', U'”',  U'’',  U'．', U'…',  U'～',
                                            U'〕', U'］', U'｝', U'·',  U'%',  U'％', ',',   '.',   '!',
                                            '?',   ';',   ':',   ')',   ']',   '}'};
constexpr std::array<char32_t, 14> kOpening{U'（', U'「', U'『', U'【', U'《', U'〈', U'“',
                                            U'‘',  U'〔', U'［', U'｛', '(',   '[',   '{'};

template <std::size_t N> bool Contains(const std::array<char32_t, N>& set, char32_t c) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

// Where a paragraph may break: the Unicode line breaking rules (UAX #14, by libunibreak), with
// the Chinese tailoring for a paragraph holding Chinese (its quotation marks open and close).
// Found once for a paragraph that needs breaking; one that fits is never asked.
class Opportunities {
  public:
    Opportunities(std::span<const char32_t> text, std::size_t begin, std::size_t end) : m_begin(begin) {
#ifdef QUILLARA_UNIBREAK
        static const bool initialised = [] {
            init_linebreak();
            return true;
        }();
        (void)initialised;
        const bool chinese = std::any_of(text.begin() + static_cast<std::ptrdiff_t>(begin),
                                         text.begin() + static_cast<std::ptrdiff_t>(end), IsCjk);
        m_breaks.resize(end - begin);
        static_assert(sizeof(utf32_t) == sizeof(char32_t));
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data() + begin), end - begin,
                             chinese ? "zh" : "en", m_breaks.data());
#else
        m_text = text;
        (void)end;
#endif
    }
    // A line may end before character i (begin < i < end).
    bool Before(std::size_t i) const {
#ifdef QUILLARA_UNIBREAK
        return m_breaks[i - 1 - m_begin] == LINEBREAK_ALLOWBREAK;
#else
        // Without the library: between Han characters and after spaces, never before a closing
        // mark or after an opening one.
        const char32_t prev = m_text[i - 1];
        const char32_t cur = m_text[i];
        if (IsBreakingSpace(cur)) return false;
        if (IsClosingPunctuation(cur) || IsOpeningPunctuation(prev)) return false;
        if (IsBreakingSpace(prev)) return true;
        return IsCjk(prev) || IsCjk(cur);
#endif
    }

  private:
    std::size_t m_begin;
#ifdef QUILLARA_UNIBREAK
    std::vector<char> m_breaks;
#else
    std::span<const char32_t> m_text;
#endif
};

// Where to cut a run that has no break opportunity: at the overflowing character, moved back
// so that the next line does not start with a closing mark.
std::size_t ForcedBreak(std::span<const char32_t> text, std::size_t lineStart, std::size_t at) {
    std::size_t brk = at;
    while (brk > lineStart + 1 && (IsClosingPunctuation(text[brk]) || IsOpeningPunctuation(text[brk - 1])))
        --brk;
    return brk;
}

std::size_t TrimmedEnd(std::span<const char32_t> text, std::size_t begin, std::size_t end) {
    while (end > begin && IsBreakingSpace(text[end - 1]))
        --end;
    return end;
}

LineSpan MakeLine(std::span<const char32_t> text, std::span<const float> adv, std::size_t begin,
                  std::size_t end, const LineMeasure& measure) {
    end = TrimmedEnd(text, begin, end);
    float width = 0.0f;
    if (measure && end > begin) {
        width = measure(static_cast<int>(begin), static_cast<int>(end));
    } else {
        for (std::size_t k = begin; k < end; ++k)
            width += adv[k];
    }
    return {static_cast<int>(begin), static_cast<int>(end), width};
}

// The drawn width of [begin, end) without its trailing spaces.
float Drawn(std::span<const char32_t> text, const LineMeasure& measure, std::size_t begin, std::size_t end) {
    end = TrimmedEnd(text, begin, end);
    return end > begin ? measure(static_cast<int>(begin), static_cast<int>(end)) : 0.0f;
}

// The advances choose where a line ends; the measure of the line as drawn (kerning, shaping)
// then moves that end back while the line is too wide, or on while the next piece still fits.
std::size_t Refine(std::span<const char32_t> text, const Opportunities& can, const LineMeasure& measure,
                   std::size_t lineStart, std::size_t brk, std::size_t paragraphEnd, float maxWidth) {
    const auto previous = [&](std::size_t at) {
        for (std::size_t i = at - 1; i > lineStart; --i)
            if (can.Before(i)) return i;
        return lineStart;
    };
    while (Drawn(text, measure, lineStart, brk) > maxWidth) {
        std::size_t earlier = previous(brk);
        if (earlier == lineStart) {
            // No opportunity left: the word is cut, as much of it as fits (one character at least).
            earlier = brk - 1;
            while (earlier > lineStart + 1 && Drawn(text, measure, lineStart, earlier) > maxWidth)
                --earlier;
            return std::max(earlier, lineStart + 1);
        }
        brk = earlier;
    }
    for (std::size_t next = brk + 1; next <= paragraphEnd; ++next) {
        if (next < paragraphEnd && !can.Before(next)) continue;
        if (Drawn(text, measure, lineStart, next) > maxWidth) break;
        brk = next;
        if (next == paragraphEnd) break;
    }
    return brk;
}

} // namespace

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || // radicals, CJK symbols, kana, Han
           (c >= 0xAC00 && c <= 0xD7AF) || // Hangul
           (c >= 0xF900 && c <= 0xFAFF) || // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) || // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) || // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF); // extension planes
}

// Letters, digits and Han characters, most of any text, are no marks: answered without a search.
bool CannotBeAMark(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0x4E00 && c <= 0x9FFF);
}

bool IsClosingPunctuation(char32_t c) {
    return !CannotBeAMark(c) && Contains(kClosing, c);
}
bool IsOpeningPunctuation(char32_t c) {
    return !CannotBeAMark(c) && Contains(kOpening, c);
}

std::vector<LineSpan> BreakLines(std::span<const char32_t> text, std::span<const float> advances,
                                 float maxWidth, const LineMeasure& measure) {
    std::vector<LineSpan> lines;
    const std::size_t n = std::min(text.size(), advances.size());
    const bool wrap = maxWidth > 0.0f;
    std::size_t lineStart = 0;
    std::optional<Opportunities> opportunities;
    std::size_t opportunitiesEnd = 0;
    for (;;) {
        // A paragraph that fits whole (most lines of a list) is one line: no break to look for.
        // Its running widths are the sums the search below would compare, so none exceeds this.
        std::size_t end = lineStart;
        float total = 0.0f;
        while (end < n && text[end] != '\n')
            total += advances[end++];
        if (!wrap || (total <= maxWidth && (!measure || Drawn(text, measure, lineStart, end) <= maxWidth))) {
            lines.push_back(MakeLine(text, advances, lineStart, end, measure));
            if (end >= n) return lines;
            lineStart = end + 1;
            continue;
        }
        // Found once per paragraph, for all its lines.
        if (!opportunities || opportunitiesEnd != end) {
            opportunities.emplace(text, lineStart, end);
            opportunitiesEnd = end;
        }
        const Opportunities& can = *opportunities;
        float width = 0.0f;
        std::size_t lastBreak = 0; // 0: none on this line (a break at 0 is never useful)
        std::size_t i = lineStart;
        bool ended = false;
        for (; i < n; ++i) {
            const char32_t c = text[i];
            if (c == '\n') break;
            if (i > lineStart && can.Before(i)) lastBreak = i;
            if (wrap && !IsBreakingSpace(c) && i > lineStart && width + advances[i] > maxWidth) {
                std::size_t brk = lastBreak > lineStart ? lastBreak : ForcedBreak(text, lineStart, i);
                if (measure) brk = Refine(text, can, measure, lineStart, brk, end, maxWidth);
                lines.push_back(MakeLine(text, advances, lineStart, brk, measure));
                lineStart = brk;
                while (lineStart < n && IsBreakingSpace(text[lineStart]))
                    ++lineStart;
                ended = true;
                break;
            }
            width += advances[i];
        }
        if (ended) continue;
        // The rest fits by its advances; as drawn it may not.
        if (measure && Drawn(text, measure, lineStart, i) > maxWidth) {
            const std::size_t brk = Refine(text, can, measure, lineStart, i, i, maxWidth);
            if (brk < i) {
                lines.push_back(MakeLine(text, advances, lineStart, brk, measure));
                lineStart = brk;
                while (lineStart < n && IsBreakingSpace(text[lineStart]))
                    ++lineStart;
                continue;
            }
        }
        lines.push_back(MakeLine(text, advances, lineStart, i, measure));
        if (i >= n) return lines;
        lineStart = i + 1; // past the '\n'
    }
}

} // namespace Engine::UI::Text
