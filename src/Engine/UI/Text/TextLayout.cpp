// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Text/TextLayout.h"

#include <algorithm>

namespace Engine::UI::Text {

namespace {

// Where the run that starts at `begin` ends: the next change of colour or face, or `end`.
std::size_t RunEnd(const std::vector<StyledChar>& chars, const std::vector<unsigned char>& faces,
                   std::size_t begin, std::size_t end) {
    // Starting one past `begin` makes each run at least one character long, so the loops that step
    // from run to run always advance.
    std::size_t i = begin + 1;
    while (i < end && chars[i].color == chars[begin].color && (faces.empty() || faces[i] == faces[begin]))
        ++i;
    return i;
}

} // namespace

// Works in three steps: an advance per character, line breaking over those advances, then a
// position for each line and a box for each of its characters.
TextLayout TextLayout::Build(const RichText& text, const Measure& advance, const LayoutSettings& s,
                             const Shaping* shaping) {
    TextLayout layout;
    const auto& chars = text.Chars();
    std::u32string cps(chars.size(), U'\0');
    std::vector<float> adv(chars.size(), 0.0f);
    const bool shaped = shaping && shaping->runWidth;
    layout.m_shaped = shaped;
    if (shaping) layout.m_faces.assign(chars.size(), 0);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        cps[i] = chars[i].cp;
        // A line break has no width, and `advance` is not asked about it.
        adv[i] = chars[i].cp == '\n' ? 0.0f : advance(chars[i].cp);
        if (shaping) layout.m_faces[i] = static_cast<unsigned char>(shaping->face(chars[i].cp));
    }
    // Drawn as the rasterizer draws it: one run per colour and face, tabs as spaces.
    std::u32string run;
    const auto runWidth = [&](std::size_t b, std::size_t e) {
        run.assign(cps, b, e - b);
        std::replace(run.begin(), run.end(), U'\t', U' ');
        return shaping->runWidth(run, layout.m_faces[b]);
    };
    LineMeasure measure;
    // Left empty for an unshaped layout. When set, it sums the runs' shaped widths, so lines are
    // broken by the widths that also place them below.
    if (shaped)
        measure = [&](int begin, int end) {
            float w = 0.0f;
            for (auto b = static_cast<std::size_t>(begin); b < static_cast<std::size_t>(end);) {
                const std::size_t e = RunEnd(chars, layout.m_faces, b, static_cast<std::size_t>(end));
                w += runWidth(b, e);
                b = e;
            }
            return w;
        };
    const auto spans = BreakLines(cps, adv, s.wrap ? s.boxWidth : 0.0f, measure);
    const float total = s.lineHeight * static_cast<float>(spans.size());
    float y = 0.0f;
    // Two lines of 20 in a box of 100 start at 30 for Middle and 60 for Bottom. Text taller than
    // the box gives a negative start and overflows.
    if (s.vertical == VerticalAlign::Middle) y = (s.boxHeight - total) * 0.5f;
    if (s.vertical == VerticalAlign::Bottom) y = s.boxHeight - total;

    // Characters that fall in no line span keep this default box.
    layout.m_boxes.assign(chars.size(), GlyphBox{});
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    // Tells the first line with characters from later ones, so the initial zeros do not pull the
    // bounds to the origin.
    bool any = false;
    for (const LineSpan& span : spans) {
        float x = 0.0f;
        if (s.horizontal == HorizontalAlign::Center) x = (s.boxWidth - span.width) * 0.5f;
        if (s.horizontal == HorizontalAlign::Right) x = s.boxWidth - span.width;
        layout.m_lines.push_back({span, x, y});
        float pen = x;
        if (shaped) {
            // Each run where its shaped predecessors end; its characters share its shaped width
            // in the proportions of their advances (what a tap on a link needs).
            for (auto b = static_cast<std::size_t>(span.begin); b < static_cast<std::size_t>(span.end);) {
                const std::size_t e = RunEnd(chars, layout.m_faces, b, static_cast<std::size_t>(span.end));
                const float shaped = runWidth(b, e);
                float sum = 0.0f;
                for (std::size_t k = b; k < e; ++k)
                    sum += adv[k];
                // Advances of 10 and 20 with a shaped width of 27 give a scale of 0.9 and boxes 9
                // and 18 wide. A zero sum would divide by zero, so those boxes get no width.
                const float scale = sum > 0.0f ? shaped / sum : 0.0f;
                for (std::size_t k = b; k < e; ++k) {
                    layout.m_boxes[k] = {pen, y, adv[k] * scale, s.lineHeight};
                    pen += adv[k] * scale;
                }
                // Restarts from the run's own left edge, which drops the rounding of the additions
                // and still moves past a run whose advances sum to zero.
                pen = layout.m_boxes[b].x + shaped;
                b = e;
            }
        } else {
            for (int i = span.begin; i < span.end; ++i) {
                const auto k = static_cast<std::size_t>(i);
                layout.m_boxes[k] = {pen, y, adv[k], s.lineHeight};
                pen += adv[k];
            }
        }
        // An empty line does not widen the bounds, yet it still moves `y` down for the next one.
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

// `bounds` replaces the old value as given and is not shifted by `dy`. Repeated calls add up their
// offsets.
void TextLayout::PlaceAt(float dy, const GlyphBox& bounds) {
    for (LaidOutLine& line : m_lines)
        line.y += dy;
    for (GlyphBox& box : m_boxes)
        box.y += dy;
    m_bounds = bounds;
}

int TextLayout::LinkAt(const RichText& text, float x, float y) const {
    const auto& chars = text.Chars();
    // Characters and boxes are paired by index, so `text` must be the one this layout was built
    // from; the smaller size only keeps the loop in range.
    const std::size_t n = std::min(chars.size(), m_boxes.size());
    for (std::size_t i = 0; i < n; ++i)
        if (chars[i].link >= 0 && m_boxes[i].Contains({x, y})) return chars[i].link;
    return -1;
}

} // namespace Engine::UI::Text
