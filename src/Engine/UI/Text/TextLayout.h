// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places the characters of a parsed rich text into lines inside a box: one box per character,
// in the box's own coordinates (origin top-left, y down, units of the font's pixels). The label
// rasterises from it and answers "which link is under this point" with the same boxes, so a tap
// hits exactly what is drawn.
#include <functional>
#include <string_view>
#include <vector>

#include "Engine/Scene/Rect.h"
#include "Engine/UI/Text/LineBreaker.h"
#include "Engine/UI/Text/RichText.h"

namespace Engine::UI::Text {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct LayoutSettings {
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    float lineHeight = 0.0f;
    bool wrap = true;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
};

// A character's box, in the layout box's coordinates.
using GlyphBox = Scene::Rect;

struct LaidOutLine {
    LineSpan span;
    float x = 0.0f; // left edge after alignment
    float y = 0.0f; // top edge
};

class TextLayout {
  public:
    using Measure = std::function<float(char32_t)>;
    // How text is drawn: the face that draws a character, and (to measure it as drawn) the width
    // of a run of one face and one colour as the font shapes it. Without `runWidth` a text is as
    // wide as its characters' advances (tests, and the long texts measured by paragraph).
    struct Shaping {
        std::function<int(char32_t)> face;
        std::function<float(std::u32string_view run, int face)> runWidth;
    };

    static TextLayout Build(const RichText& text, const Measure& advance, const LayoutSettings& settings,
                            const Shaping* shaping = nullptr);

    const std::vector<LaidOutLine>& Lines() const { return m_lines; }
    // One box per character of the text; characters not drawn (line breaks, wrapped spaces) are empty.
    const std::vector<GlyphBox>& Boxes() const { return m_boxes; }
    // The bounds of everything drawn (empty for an empty text).
    const GlyphBox& Bounds() const { return m_bounds; }

    // Moves every line and box down by `dy` and takes `bounds` as the bounds: this layout is a
    // piece of a longer text (see ParagraphLayout), placed where it lies in the whole.
    void PlaceAt(float dy, const GlyphBox& bounds);

    // Index of the link whose character box holds the point, or -1.
    int LinkAt(const RichText& text, float x, float y) const;

    // Laid out with a Shaping: runs are to be drawn shaped (kerning on), each from its box.
    bool Shaped() const { return m_shaped; }
    // The face of each character (empty: all the first face's).
    const std::vector<unsigned char>& Faces() const { return m_faces; }

  private:
    bool m_shaped = false;
    std::vector<unsigned char> m_faces;
    std::vector<LaidOutLine> m_lines;
    std::vector<GlyphBox> m_boxes;
    GlyphBox m_bounds;
};

} // namespace Engine::UI::Text
