// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Text/TextLayout.h"

#include <algorithm>

namespace Engine::UI::Text {

TextLayout TextLayout::Build(const RichText& text, const Measure& advance, const LayoutSettings& s) {
    TextLayout layout;
    const auto& chars = text.Chars();
    std::u32string cps(chars.size(), U'\0');
    std::vector<float> adv(chars.size(), 0.0f);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        cps[i] = chars[i].cp;
        adv[i] = chars[i].cp == '\n' ? 0.0f : advance(chars[i].cp);
    }
    const auto spans = BreakLines(cps, adv, s.wrap ? s.boxWidth : 0.0f);
    const float total = s.lineHeight * static_cast<float>(spans.size());
    float y = 0.0f;
    if (s.vertical == VerticalAlign::Middle) y = (s.boxHeight - total) * 0.5f;
    if (s.vertical == VerticalAlign::Bottom) y = s.boxHeight - total;

    layout.m_boxes.assign(chars.size(), GlyphBox{});
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    for (const LineSpan& span : spans) {
        float x = 0.0f;
        if (s.horizontal == HorizontalAlign::Center) x = (s.boxWidth - span.width) * 0.5f;
        if (s.horizontal == HorizontalAlign::Right) x = s.boxWidth - span.width;
        layout.m_lines.push_back({span, x, y});
        float pen = x;
        for (int i = span.begin; i < span.end; ++i) {
            const auto k = static_cast<std::size_t>(i);
            layout.m_boxes[k] = {pen, y, adv[k], s.lineHeight};
            pen += adv[k];
        }
        if (span.end > span.begin) {
            minX = any ? std::min(minX, x) : x;
            maxX = any ? std::max(maxX, pen) : pen;
            minY = any ? minY : y;
            maxY = y + s.lineHeight;
            any = true;
        }
        y += s.lineHeight;
    }
    if (any) layout.m_bounds = {minX, minY, maxX - minX, maxY - minY};
    return layout;
}

void TextLayout::PlaceAt(float dy, const GlyphBox& bounds) {
    for (LaidOutLine& line : m_lines)
        line.y += dy;
    for (GlyphBox& box : m_boxes)
        box.y += dy;
    m_bounds = bounds;
}

int TextLayout::LinkAt(const RichText& text, float x, float y) const {
    const auto& chars = text.Chars();
    const std::size_t n = std::min(chars.size(), m_boxes.size());
    for (std::size_t i = 0; i < n; ++i)
        if (chars[i].link >= 0 && m_boxes[i].Contains({x, y})) return chars[i].link;
    return -1;
}

} // namespace Engine::UI::Text
