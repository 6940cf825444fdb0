// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a laid-out rich text into one surface (or a band of it): each line cut into runs of one colour, each
// run rendered by SDL2_ttf in a single call. Counts its work so tests and benchmarks can prove that an
// unchanged label is never rasterised again.
#include <cstdint>

#include "Engine/UI/Text/TextLayout.h"

struct SDL_Surface;

namespace Engine::UI::Text {

class FontLibrary;

class TextRasterizer {
  public:
    // A new ARGB surface covering the layout's bounds (the caller frees it), or null for an
    // empty text or a missing font.
    static SDL_Surface* Rasterize(FontLibrary& fonts, int pixelSize, const RichText& text,
                                  const TextLayout& layout);
    // A horizontal band of what Rasterize would make: rows [top, top + height) of the layout's
    // bounds, pixel for pixel the same. Only the lines that reach into the band are rendered, so
    // a band of a very long text costs what its few lines cost.
    static SDL_Surface* RasterizeBand(FontLibrary& fonts, int pixelSize, const RichText& text,
                                      const TextLayout& layout, int top, int height);

    static std::uint64_t RasterizeCount();
};

} // namespace Engine::UI::Text
