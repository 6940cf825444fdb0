// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line breaking for mixed Chinese and Latin text, done here because SDL2_ttf's own wrapping
// breaks Chinese at arbitrary glyphs. A line may break between any two Han (or other CJK)
// characters and after spaces in Latin text; a closing punctuation mark (。，、！？）」 ...) never
// starts a line and an opening one never ends it. A word wider than the line is cut where it
// overflows. '\n' always breaks.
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

// `advances` holds one advance per character. A `maxWidth` of 0 or less does not wrap.
// Always returns at least one line.
std::vector<LineSpan> BreakLines(std::span<const char32_t> text, std::span<const float> advances,
                                 float maxWidth);

} // namespace Engine::UI::Text
