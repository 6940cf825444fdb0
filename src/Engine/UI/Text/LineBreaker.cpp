// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Text/LineBreaker.h"

#include <algorithm>
#include <array>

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

bool CanBreakBefore(std::span<const char32_t> text, std::size_t i) {
    const char32_t prev = text[i - 1];
    const char32_t cur = text[i];
    if (IsBreakingSpace(cur)) return false; // spaces stay on the line they follow
    if (IsClosingPunctuation(cur) || IsOpeningPunctuation(prev)) return false;
    if (IsBreakingSpace(prev)) return true;
    return IsCjk(prev) || IsCjk(cur);
}

// Where to cut a run that has no break opportunity: at the overflowing character, moved back
// so that the next line does not start with a closing mark.
std::size_t ForcedBreak(std::span<const char32_t> text, std::size_t lineStart, std::size_t at) {
    std::size_t brk = at;
    while (brk > lineStart + 1 && (IsClosingPunctuation(text[brk]) || IsOpeningPunctuation(text[brk - 1])))
        --brk;
    return brk;
}

LineSpan MakeLine(std::span<const char32_t> text, std::span<const float> adv, std::size_t begin,
                  std::size_t end) {
    while (end > begin && IsBreakingSpace(text[end - 1]))
        --end;
    float width = 0.0f;
    for (std::size_t k = begin; k < end; ++k)
        width += adv[k];
    return {static_cast<int>(begin), static_cast<int>(end), width};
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
                                 float maxWidth) {
    std::vector<LineSpan> lines;
    const std::size_t n = std::min(text.size(), advances.size());
    const bool wrap = maxWidth > 0.0f;
    std::size_t lineStart = 0;
    for (;;) {
        // A paragraph that fits whole (most lines of a list) is one line: no break to look for.
        // Its running widths are the sums the search below would compare, so none exceeds this.
        std::size_t end = lineStart;
        float total = 0.0f;
        while (end < n && text[end] != '\n')
            total += advances[end++];
        if (!wrap || total <= maxWidth) {
            lines.push_back(MakeLine(text, advances, lineStart, end));
            if (end >= n) return lines;
            lineStart = end + 1;
            continue;
        }
        float width = 0.0f;
        std::size_t lastBreak = 0; // 0: none on this line (a break at 0 is never useful)
        std::size_t i = lineStart;
        bool ended = false;
        for (; i < n; ++i) {
            const char32_t c = text[i];
            if (c == '\n') break;
            if (i > lineStart && CanBreakBefore(text, i)) lastBreak = i;
            if (wrap && !IsBreakingSpace(c) && i > lineStart && width + advances[i] > maxWidth) {
                const std::size_t brk = lastBreak > lineStart ? lastBreak : ForcedBreak(text, lineStart, i);
                lines.push_back(MakeLine(text, advances, lineStart, brk));
                lineStart = brk;
                while (lineStart < n && IsBreakingSpace(text[lineStart]))
                    ++lineStart;
                ended = true;
                break;
            }
            width += advances[i];
        }
        if (ended) continue;
        lines.push_back(MakeLine(text, advances, lineStart, i));
        if (i >= n) return lines;
        lineStart = i + 1; // past the '\n'
    }
}

} // namespace Engine::UI::Text
