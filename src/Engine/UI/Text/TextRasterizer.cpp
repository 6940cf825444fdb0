// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Text/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/UI/Text/FontLibrary.h"
#include "Engine/UI/Text/Utf8.h"

namespace Engine::UI::Text {

namespace {

std::uint64_t g_rasterizeCount = 0;

SDL_Color ToSdl(const Color& c) {
    return {c.R8(), c.G8(), c.B8(), c.A8()};
}

// Copies one run onto the label surface. The runs of a line do not overlap, so a plain copy
// (no blending) keeps the glyphs' own alpha instead of darkening their edges.
void BlitRun(TTF_Font* font, const std::string& utf8, const Color& color, SDL_Surface* target, int x, int y) {
    if (utf8.empty()) return;
    SDL_Surface* run = TTF_RenderUTF8_Blended(font, utf8.c_str(), ToSdl(color));
    if (!run) return;
    // A surface with alpha blends by default in SDL; turning that off copies the alpha values as
    // they are.
    SDL_SetSurfaceBlendMode(run, SDL_BLENDMODE_NONE);
    SDL_Rect dst{x, y, run->w, run->h};
    SDL_BlitSurface(run, nullptr, target, &dst);
    SDL_FreeSurface(run);
}

} // namespace

SDL_Surface* TextRasterizer::Rasterize(FontLibrary& fonts, int pixelSize, const RichText& text,
                                       const TextLayout& layout) {
    const GlyphBox& bounds = layout.Bounds();
    if (bounds.w <= 0.0f || bounds.h <= 0.0f) return nullptr;
    return RasterizeBand(fonts, pixelSize, text, layout, 0, static_cast<int>(std::ceil(bounds.h)));
}

SDL_Surface* TextRasterizer::RasterizeBand(FontLibrary& fonts, int pixelSize, const RichText& text,
                                           const TextLayout& layout, int top, int height) {
    const GlyphBox& bounds = layout.Bounds();
    // A shaped layout measured its runs kerned; one measured by advances is drawn without.
    TTF_Font* font = fonts.Get(pixelSize, FontLibrary::Primary, layout.Shaped());
    if (!font || bounds.w <= 0.0f || bounds.h <= 0.0f || height <= 0) return nullptr;
    const auto& faces = layout.Faces();
    const auto faceAt = [&faces](std::size_t k) {
        return faces.empty() ? FontLibrary::Primary : static_cast<FontLibrary::Face>(faces[k]);
    };
    // A fallback run stands on the first face's baseline.
    int fallbackDrop = 0;
    TTF_Font* fallback = nullptr;
    const auto fallbackFont = [&]() {
        if (!fallback) {
            fallback = fonts.Get(pixelSize, FontLibrary::Fallback, layout.Shaped());
            fallbackDrop = fonts.Ascent(pixelSize, FontLibrary::Primary) -
                           fonts.Ascent(pixelSize, FontLibrary::Fallback);
        }
        return fallback;
    };
    const int w = static_cast<int>(std::ceil(bounds.w));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    ++g_rasterizeCount;

    const auto& chars = text.Chars();
    const auto& boxes = layout.Boxes();
    const auto& lines = layout.Lines();
    // A run's picture is the font's height, which may reach below its line into the next one.
    const float reach = static_cast<float>(std::max(TTF_FontHeight(font), 1));
    auto firstLine = std::partition_point(lines.begin(), lines.end(), [&](const LaidOutLine& l) {
        return std::lround(l.y - bounds.y) + reach <= static_cast<float>(top);
    });
    for (auto it = firstLine; it != lines.end(); ++it) {
        const LaidOutLine& line = *it;
        const int lineTop = static_cast<int>(std::lround(line.y - bounds.y));
        if (lineTop >= top + height) break;
        int runStart = line.span.begin;
        std::string utf8;
        for (int i = line.span.begin; i <= line.span.end; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const auto start = static_cast<std::size_t>(runStart);
            const bool endOfRun =
                i == line.span.end || !(chars[k].color == chars[start].color) || faceAt(k) != faceAt(start);
            if (endOfRun && i > runStart) {
                const GlyphBox& first = boxes[start];
                const bool second = faceAt(start) == FontLibrary::Fallback;
                TTF_Font* runFont = second ? fallbackFont() : font;
                BlitRun(runFont, utf8, chars[start].color, surface,
                        static_cast<int>(std::lround(first.x - bounds.x)),
                        lineTop - top + (second ? fallbackDrop : 0));
                utf8.clear();
                runStart = i;
            }
            if (i < line.span.end) {
                // Tabs and the ideographic space draw as plain spaces of the measured width.
                const char32_t cp = chars[k].cp == '\t' ? U' ' : chars[k].cp;
                AppendUtf8(utf8, cp);
            }
        }
    }
    return surface;
}

std::uint64_t TextRasterizer::RasterizeCount() {
    return g_rasterizeCount;
}

} // namespace Engine::UI::Text
