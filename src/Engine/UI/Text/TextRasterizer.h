#pragma once
// Draws a laid-out rich text into one surface: each line cut into runs of one colour, each run
// rendered by SDL2_ttf in a single call. Counts its work so tests and benchmarks can prove
// that an unchanged label is never rasterised again.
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

    static std::uint64_t RasterizeCount();
};

} // namespace Engine::UI::Text
