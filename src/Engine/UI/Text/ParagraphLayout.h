// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A long plain text (no markup to interpret) laid out a few lines at a time. One pass measures
// every paragraph: where it starts in the text and how many lines it takes in the box. The
// characters of a range of lines are parsed and laid out only when that range is asked for,
// placed exactly where laying out the whole text would place them. So a list of 30,000 lines
// costs one measuring pass and then only the lines in view, not a glyph box per character. The
// pass reads each character's advance from a table filled as characters first appear, and breaks
// only the paragraphs wider than the box: one that fits is one line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/UI/Text/TextLayout.h"

namespace Engine::UI::Text {

class ParagraphLayout {
  public:
    // Texts from this size (bytes) with nothing for markup to do are laid out this way.
    static constexpr std::size_t MinimumTextSize = 64 * 1024;
    static bool Suits(std::string_view text, bool richText);

    // settings.vertical is taken as Top (the label offsets the whole text itself).
    // `measure` is asked once per distinct character and must answer the same each time.
    static ParagraphLayout Build(std::string_view text, const TextLayout::Measure& measure,
                                 const LayoutSettings& settings);

    int LineCount() const { return m_lineCount; }
    // What TextLayout::Bounds would be for the whole text.
    const GlyphBox& Bounds() const { return m_bounds; }
    // The widest paragraph unwrapped (what a box fitted to the text would need).
    float WidestParagraph() const { return m_widest; }

    struct Piece {
        RichText text;
        TextLayout layout; // lines at their places in the whole text; Bounds() the whole text's
    };
    // The paragraphs holding lines [first, last], laid out.
    // `faces` (its runWidth unused: the paragraphs were measured by advances) says which face
    // draws each character.
    Piece Lay(std::string_view text, Color color, int first, int last, const TextLayout::Measure& advance,
              const TextLayout::Shaping* faces = nullptr) const;

  private:
    struct Paragraph {
        std::uint32_t begin; // byte offset in the text
        std::uint32_t firstLine;
    };
    std::vector<Paragraph> m_paragraphs;
    LayoutSettings m_settings;
    int m_lineCount = 0;
    GlyphBox m_bounds;
    float m_widest = 0.0f;
};

} // namespace Engine::UI::Text
