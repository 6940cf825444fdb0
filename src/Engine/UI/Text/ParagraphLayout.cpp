// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Text/ParagraphLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "Engine/UI/Text/LineBreaker.h"
#include "Engine/UI/Text/Utf8.h"

namespace Engine::UI::Text {

bool ParagraphLayout::Suits(std::string_view text, bool richText) {
    return text.size() >= MinimumTextSize && text.size() < UINT32_MAX &&
           (!richText || text.find('<') == std::string_view::npos);
}

namespace {

// A long text asks for the advances of the same few hundred characters again and again; the
// measure (a call through std::function and the font's tables) is asked once per character, and
// the Basic Multilingual Plane is looked up by index.
class AdvanceMemo {
  public:
    explicit AdvanceMemo(const TextLayout::Measure& measure)
        : m_measure(measure), m_bmp(0x10000, std::numeric_limits<float>::quiet_NaN()) {}
    // What is known without asking: NaN for a character not measured yet, and for every one beyond
    // the Basic Multilingual Plane (those are looked up by operator()).
    float Known(char32_t c) const { return c < 0x10000 ? m_bmp[c] : std::numeric_limits<float>::quiet_NaN(); }
    float operator()(char32_t c) {
        if (c >= 0x10000) {
            const auto it = m_beyond.find(c);
            return it != m_beyond.end() ? it->second : Learn(c);
        }
        const float a = m_bmp[c];
        return std::isnan(a) ? Learn(c) : a;
    }
    float Learn(char32_t c) {
        const float a = m_measure(c);
        m_allWhole = m_allWhole && a >= 0.0f && a < 65536.0f && std::floor(a) == a;
        if (c < 0x10000)
            m_bmp[c] = a;
        else
            m_beyond.emplace(c, a);
        return a;
    }
    // Every advance measured so far is a whole number of pixels (as a font's are), small enough
    // that any sum of them along a line is exact.
    bool AllWhole() const { return m_allWhole; }

  private:
    const TextLayout::Measure& m_measure;
    std::vector<float> m_bmp;
    std::unordered_map<char32_t, float> m_beyond;
    bool m_allWhole = true;
};

// A paragraph's characters one after another, as DecodeUtf8 gives them. Chinese (three bytes) and
// ASCII, nearly all of a notice, are read here; the rest goes through DecodeNextUtf8.
inline char32_t NextCharacter(std::string_view text, std::size_t& i) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + i;
    if (p[0] < 0x80) {
        ++i;
        return p[0];
    }
    if ((p[0] & 0xF0) == 0xE0 && i + 3 <= text.size() && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
        const char32_t c = (char32_t{p[0] & 0x0Fu} << 12) | (char32_t{p[1] & 0x3Fu} << 6) | (p[2] & 0x3Fu);
        if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
            i += 3;
            return c;
        }
    }
    return DecodeNextUtf8(text, i);
}

// What BreakLines needs to know of a paragraph before breaking it: `total` is what it compares
// with the box, `drawn` (up to `drawnEnd`, trailing spaces left out) the width of the line it
// makes of a paragraph that fits. The sums run in BreakLines's order, so they come out the same.
struct Widths {
    float total = 0.0f;
    float drawn = 0.0f;
    int drawnEnd = 0;
};

// Summed asking the memo character by character: for a paragraph with characters beyond the
// Basic Multilingual Plane, or a measure that answers NaN (which the memo cannot tell from "not
// measured yet").
Widths MeasureEachTime(std::string_view paragraph, AdvanceMemo& advance) {
    Widths w;
    int n = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++n) {
        const char32_t c = NextCharacter(paragraph, i);
        w.total += advance(c);
        if (!IsBreakingSpace(c)) {
            w.drawn = w.total;
            w.drawnEnd = n + 1;
        }
    }
    return w;
}

// Sums a paragraph as far as its characters are known; at the first that is not, stops and
// gives it. Out of line, with plain locals and no call in the loop, so the sums stay in
// registers: this loop is where a long text's time goes.
[[gnu::noinline]] bool SumKnown(std::string_view paragraph, const AdvanceMemo& advance, Widths& out,
                                char32_t& unknown) {
    float total = 0.0f, drawn = 0.0f;
    int drawnEnd = 0, n = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++n) {
        const char32_t c = NextCharacter(paragraph, i);
        const float a = advance.Known(c);
        if (std::isnan(a)) [[unlikely]] {
            unknown = c;
            return false;
        }
        total += a;
        if (!IsBreakingSpace(c)) {
            drawn = total;
            drawnEnd = n + 1;
        }
    }
    out = {total, drawn, drawnEnd};
    return true;
}

// A character met for the first time is measured and the paragraph summed again from its start.
Widths Measure(std::string_view paragraph, AdvanceMemo& advance) {
    Widths w;
    char32_t unknown = 0;
    while (!SumKnown(paragraph, advance, w, unknown))
        if (unknown >= 0x10000 || std::isnan(advance.Learn(unknown)))
            return MeasureEachTime(paragraph, advance);
    return w;
}

// A paragraph wider than the box, broken as TextLayout breaks it, with its characters' advances.
struct Broken {
    std::vector<float> advances;
    std::vector<LineSpan> lines;
};
Broken Break(std::string_view paragraph, AdvanceMemo& advance, float maxWidth) {
    std::u32string cps;
    Broken broken;
    for (std::size_t i = 0; i < paragraph.size();) {
        cps.push_back(NextCharacter(paragraph, i));
        broken.advances.push_back(advance(cps.back()));
    }
    broken.lines = BreakLines(cps, broken.advances, maxWidth);
    return broken;
}

// Whether a line's pen ends at its left edge plus its width, in one addition, exactly where adding
// its characters' advances one by one (as TextLayout adds them) ends.
bool OneAdditionSuffices(const LineSpan& span, float x, bool allWhole) {
    // From 0 the sum is the line's own width, summed the same way.
    if (x == 0.0f) return true;
    // With whole advances and the left edge on a half pixel (a centred line in a box of whole
    // pixels), every partial sum is a multiple of 0.5 far below 2^23: exact, so the one addition
    // gives what adding one by one gives.
    constexpr float kExact = 4194304.0f; // 2^22
    if (!allWhole || std::fabs(x) >= kExact || span.width >= kExact) return false;
    const float twice = x * 2.0f;
    return twice == static_cast<float>(static_cast<std::int32_t>(twice));
}

// Where a broken paragraph's line ends, its advances read where the line lies rather than decoded
// again from the paragraph's start for every line.
float PenAfter(const LineSpan& span, float x, const Broken& broken, bool allWhole) {
    if (OneAdditionSuffices(span, x, allWhole)) return x + span.width;
    float pen = x;
    for (int k = span.begin; k < span.end; ++k)
        pen += broken.advances[static_cast<std::size_t>(k)];
    return pen;
}

// Where a paragraph that is one line ends.
float PenAfter(const LineSpan& span, float x, std::string_view paragraph, AdvanceMemo& advance) {
    if (OneAdditionSuffices(span, x, advance.AllWhole())) return x + span.width;
    float pen = x;
    int k = 0;
    for (std::size_t i = 0; i < paragraph.size() && k < span.end; ++k) {
        const char32_t c = NextCharacter(paragraph, i);
        if (k >= span.begin) pen += advance(c);
    }
    return pen;
}

} // namespace

// Line breaking starts afresh after every '\n', so each paragraph is broken on its own, as the
// whole text's breaking would break it. Lines, places and bounds are summed as TextLayout sums
// them, so every float comes out the same. A paragraph no wider than the box (most lines of a
// list) is one line, found without breaking it: BreakLines would find just that line.
ParagraphLayout ParagraphLayout::Build(std::string_view text, const TextLayout::Measure& measure,
                                       const LayoutSettings& settings) {
    ParagraphLayout p;
    p.m_settings = settings;
    p.m_settings.vertical = VerticalAlign::Top;
    const LayoutSettings& s = p.m_settings;
    const float maxWidth = s.wrap ? s.boxWidth : 0.0f;
    AdvanceMemo advance(measure);
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    int line = 0;
    // `penAfter` gives where the line's pen ends from its left edge.
    auto place = [&](const LineSpan& span, const auto& penAfter) {
        float x = 0.0f;
        if (s.horizontal == HorizontalAlign::Center) x = (s.boxWidth - span.width) * 0.5f;
        if (s.horizontal == HorizontalAlign::Right) x = s.boxWidth - span.width;
        const float y = s.lineHeight * static_cast<float>(line);
        if (span.end > span.begin) {
            const float pen = penAfter(x);
            minX = any ? std::min(minX, x) : x;
            maxX = any ? std::max(maxX, pen) : pen;
            minY = any ? minY : y;
            maxY = y + s.lineHeight;
            any = true;
        }
        ++line;
    };
    for (std::size_t begin = 0;;) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        p.m_paragraphs.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(line)});
        const std::string_view paragraph = text.substr(begin, end - begin);
        const Widths w = Measure(paragraph, advance);
        p.m_widest = std::max(p.m_widest, w.drawn);
        if (maxWidth <= 0.0f || w.total <= maxWidth) {
            const LineSpan span{0, w.drawnEnd, w.drawn};
            place(span, [&](float x) { return PenAfter(span, x, paragraph, advance); });
        } else {
            const Broken broken = Break(paragraph, advance, maxWidth);
            for (const LineSpan& span : broken.lines)
                place(span, [&](float x) { return PenAfter(span, x, broken, advance.AllWhole()); });
        }
        if (end >= text.size()) break;
        begin = end + 1;
    }
    p.m_lineCount = line;
    if (any) p.m_bounds = {minX, minY, maxX - minX, maxY - minY};
    return p;
}

ParagraphLayout::Piece ParagraphLayout::Lay(std::string_view text, Color color, int first, int last,
                                            const TextLayout::Measure& advance,
                                            const TextLayout::Shaping* faces) const {
    Piece piece;
    if (m_paragraphs.empty() || last < first) return piece;
    auto holding = [&](int line) {
        auto it = std::upper_bound(m_paragraphs.begin(), m_paragraphs.end(),
                                   static_cast<std::uint32_t>(std::max(line, 0)),
                                   [](std::uint32_t l, const Paragraph& para) { return l < para.firstLine; });
        return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, (it - m_paragraphs.begin()) - 1));
    };
    const std::size_t a = holding(first), b = holding(last);
    const std::size_t begin = std::min<std::size_t>(m_paragraphs[a].begin, text.size());
    const std::size_t end = b + 1 < m_paragraphs.size() ? m_paragraphs[b + 1].begin - 1 : text.size();
    piece.text = RichText::Parse(text.substr(begin, std::max(begin, end) - begin), color, false);
    piece.layout = TextLayout::Build(piece.text, advance, m_settings, faces);
    piece.layout.PlaceAt(m_settings.lineHeight * static_cast<float>(m_paragraphs[a].firstLine), m_bounds);
    return piece;
}

} // namespace Engine::UI::Text
