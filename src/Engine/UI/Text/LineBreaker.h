// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line breaking for mixed Chinese and Latin text, done here because SDL2_ttf's own wrapping
// breaks Chinese at arbitrary glyphs. A line breaks where the Unicode line breaking rules allow
// (UAX #14, through libunibreak): between Han characters, after spaces between words, never
// before a closing punctuation mark (。，、！？）」 ...) nor after an opening one. A word wider than
// the line is cut where it overflows. '\n' always breaks.
#include <functional>
#include <span>
#include <vector>

namespace Engine::UI::Text {

struct LineSpan {
    int begin = 0; // first character of the line
    int end = 0;   // one past the last drawn character (trailing spaces excluded)
    float width = 0.0f;
};

bool IsCjk(char32_t c);
bool IsClosingPunctuation(char32_t c);
bool IsOpeningPunctuation(char32_t c);
// Asked once per character of every text measured, so answered here, inline.
inline bool IsBreakingSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// The width of characters [begin, end) as they are drawn (shaped, kerned).
using LineMeasure = std::function<float(int begin, int end)>;

// `advances` holds one advance per character. A `maxWidth` of 0 or less does not wrap.
// Without a `measure` a line is as wide as its advances; with one, the advances only propose
// where lines end and the measure decides, so no line is wider as drawn than `maxWidth` (but
// for a single character wider than it). Always returns at least one line.
std::vector<LineSpan> BreakLines(std::span<const char32_t> text, std::span<const float> advances,
                                 float maxWidth, const LineMeasure& measure = {});

} // namespace Engine::UI::Text
