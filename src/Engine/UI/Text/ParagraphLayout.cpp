#include "Engine/UI/Text/ParagraphLayout.h"

#include <algorithm>

#include "Engine/UI/Text/LineBreaker.h"
#include "Engine/UI/Text/Utf8.h"

namespace Engine::UI::Text {

bool ParagraphLayout::Suits(std::string_view text, bool richText) {
    return text.size() >= MinimumTextSize && text.size() < UINT32_MAX &&
           (!richText || text.find('<') == std::string_view::npos);
}

// Line breaking starts afresh after every '\n', so each paragraph is broken on its own, as the
// whole text's breaking would break it. Lines, places and bounds are summed as TextLayout sums them.
ParagraphLayout ParagraphLayout::Build(std::string_view text, const TextLayout::Measure& advance,
                                       const LayoutSettings& settings) {
    ParagraphLayout p;
    p.m_settings = settings;
    p.m_settings.vertical = VerticalAlign::Top;
    const LayoutSettings& s = p.m_settings;
    std::vector<float> adv;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    int line = 0;
    for (std::size_t begin = 0;;) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        p.m_paragraphs.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(line)});
        const std::u32string cps = DecodeUtf8(text.substr(begin, end - begin));
        adv.resize(cps.size());
        for (std::size_t i = 0; i < cps.size(); ++i)
            adv[i] = advance(cps[i]);
        std::size_t last = cps.size();
        while (last > 0 && IsBreakingSpace(cps[last - 1]))
            --last;
        float unwrapped = 0.0f;
        for (std::size_t i = 0; i < last; ++i)
            unwrapped += adv[i];
        p.m_widest = std::max(p.m_widest, unwrapped);
        for (const LineSpan& span : BreakLines(cps, adv, s.wrap ? s.boxWidth : 0.0f)) {
            float x = 0.0f;
            if (s.horizontal == HorizontalAlign::Center) x = (s.boxWidth - span.width) * 0.5f;
            if (s.horizontal == HorizontalAlign::Right) x = s.boxWidth - span.width;
            const float y = s.lineHeight * static_cast<float>(line);
            if (span.end > span.begin) {
                float pen = x;
                for (int k = span.begin; k < span.end; ++k)
                    pen += adv[static_cast<std::size_t>(k)];
                minX = any ? std::min(minX, x) : x;
                maxX = any ? std::max(maxX, pen) : pen;
                minY = any ? minY : y;
                maxY = y + s.lineHeight;
                any = true;
            }
            ++line;
        }
        if (end >= text.size()) break;
        begin = end + 1;
    }
    p.m_lineCount = line;
    if (any) p.m_bounds = {minX, minY, maxX - minX, maxY - minY};
    return p;
}

ParagraphLayout::Piece ParagraphLayout::Lay(std::string_view text, Color color, int first, int last,
                                            const TextLayout::Measure& advance) const {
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
    piece.layout = TextLayout::Build(piece.text, advance, m_settings);
    piece.layout.PlaceAt(m_settings.lineHeight * static_cast<float>(m_paragraphs[a].firstLine), m_bounds);
    return piece;
}

} // namespace Engine::UI::Text
