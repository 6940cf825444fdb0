// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "Engine/UI/Text/FontLibrary.h"
#include "Engine/UI/Text/ParagraphLayout.h"
#include "Engine/UI/Text/TextLayout.h"
#include "Engine/UI/Text/TextRasterizer.h"

using namespace Engine::UI::Text;
using Engine::UI::Color;

namespace {

float TenWide(char32_t) {
    return 10.0f;
}

LayoutSettings Box(float w, float h, HorizontalAlign ha = HorizontalAlign::Left,
                   VerticalAlign va = VerticalAlign::Top) {
    return {.boxWidth = w, .boxHeight = h, .lineHeight = 20, .wrap = true, .horizontal = ha, .vertical = va};
}

TEST(TextLayout, LinkUnderPointFollowsWrappedGlyphBoxes) {
    // "一二" then link "三四五" wrapping onto line 2 after 四, then "六".
    const RichText text = RichText::Parse("一二<link=\"7\">三四五</link>六", Color::Black());
    const TextLayout layout = TextLayout::Build(text, TenWide, Box(40, 100));
    ASSERT_EQ(layout.Lines().size(), 2u);
    struct Hit {
        float x, y;
        int link;
    };
    const Hit hits[] = {
        {5, 5, -1},        // 一
        {25, 5, 0},        // 三
        {39.9f, 19.9f, 0}, // 四, edge of its box
        {5, 25, 0},        // 五 on line 2
        {15, 25, -1},      // 六
        {30, 25, -1},      // past the end of line 2
        {25, 45, -1},      // below the text
        {-1, 5, -1},
    };
    for (const Hit& h : hits)
        EXPECT_EQ(layout.LinkAt(text, h.x, h.y), h.link) << h.x << "," << h.y;
}

TEST(TextLayout, AlignsLinesInTheBox) {
    const RichText text = RichText::Parse("一二三\n四", Color::Black());
    const TextLayout centred =
        TextLayout::Build(text, TenWide, Box(100, 100, HorizontalAlign::Center, VerticalAlign::Middle));
    ASSERT_EQ(centred.Lines().size(), 2u);
    EXPECT_FLOAT_EQ(centred.Lines()[0].x, 35.0f);
    EXPECT_FLOAT_EQ(centred.Lines()[1].x, 45.0f);
    EXPECT_FLOAT_EQ(centred.Lines()[0].y, 30.0f);
    const TextLayout right =
        TextLayout::Build(text, TenWide, Box(100, 100, HorizontalAlign::Right, VerticalAlign::Bottom));
    EXPECT_FLOAT_EQ(right.Lines()[1].x, 90.0f);
    EXPECT_FLOAT_EQ(right.Lines()[1].y, 80.0f);
    EXPECT_FLOAT_EQ(right.Bounds().x, 70.0f);
    EXPECT_FLOAT_EQ(right.Bounds().w, 30.0f);
    EXPECT_FLOAT_EQ(right.Bounds().h, 40.0f);
}

TEST(TextLayout, EmptyTextHasNoBounds) {
    const RichText text = RichText::Parse("", Color::Black());
    const TextLayout layout = TextLayout::Build(text, TenWide, Box(100, 100));
    EXPECT_EQ(layout.Bounds().w, 0.0f);
    EXPECT_EQ(layout.LinkAt(text, 0, 0), -1);
}

// The real font: fontconfig must find a face that has Chinese glyphs, and drawing puts ink down.
TEST(FontLibrary, FindsChineseFaceAndRasterises) {
    FontLibrary& fonts = FontLibrary::Shared();
    ASSERT_FALSE(fonts.FontFile().empty());
    TTF_Font* font = fonts.Get(24);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, U'蚁'));
    EXPECT_GT(fonts.Advance(24, U'蚁'), 12.0f);

    const RichText text = RichText::Parse("蚂蚁<color=red>红</color>", Color::White());
    const TextLayout layout = TextLayout::Build(
        text, [&](char32_t c) { return fonts.Advance(24, c); },
        {.boxWidth = 500, .boxHeight = 50, .lineHeight = static_cast<float>(fonts.LineHeight(24))});
    const auto before = TextRasterizer::RasterizeCount();
    SDL_Surface* s = TextRasterizer::Rasterize(fonts, 24, text, layout);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(TextRasterizer::RasterizeCount(), before + 1);
    int white = 0, red = 0;
    const auto* px = static_cast<const Uint32*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = px[y * (s->pitch / 4) + x];
            if ((p >> 24) < 200) continue;
            const Uint32 r = (p >> 16) & 0xff, g = (p >> 8) & 0xff;
            if (r > 200 && g > 200) ++white;
            if (r > 200 && g < 60) ++red;
        }
    EXPECT_GT(white, 20);
    EXPECT_GT(red, 10);
    SDL_FreeSurface(s);
}

// Every size reads the one font file from memory shared between sizes: it measures and draws
// exactly what a face opened from the file itself does, at each size and for characters all over
// the code space (the advances are kept in blocks made as characters are first measured).
TEST(FontLibrary, SizesSharingTheFileDrawAndMeasureAsTheFileItself) {
    FontLibrary& fonts = FontLibrary::Shared();
    int index = 0;
    const std::string file = FontLibrary::FindCjkFont(&index);
    ASSERT_FALSE(file.empty());
    ASSERT_EQ(fonts.FontFile(), file);
    const char* sample = "开始游戏 Quillara 蚂蚁保存设置";
    for (int size : {24, 37, 96}) {
        SCOPED_TRACE("size " + std::to_string(size));
        TTF_Font* shared = fonts.Get(size);
        TTF_Font* own = TTF_OpenFontIndex(file.c_str(), size, index);
        ASSERT_NE(shared, nullptr);
        ASSERT_NE(own, nullptr);
        TTF_SetFontKerning(own, 0);
        EXPECT_EQ(fonts.LineHeight(size), TTF_FontLineSkip(own));
        for (char32_t cp : {U'A', U'\u3000', U'蚁', U'\uFFFD', U'\U0001F41C'}) {
            int advance = 0;
            if (TTF_GlyphMetrics32(own, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
                advance = size / 2;
            EXPECT_EQ(fonts.Advance(size, cp), static_cast<float>(advance)) << static_cast<std::uint32_t>(cp);
        }
        SDL_Surface* a = TTF_RenderUTF8_Blended(shared, sample, SDL_Color{255, 255, 255, 255});
        SDL_Surface* b = TTF_RenderUTF8_Blended(own, sample, SDL_Color{255, 255, 255, 255});
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(a->w, b->w);
        ASSERT_EQ(a->h, b->h);
        int differing = 0;
        for (int y = 0; y < a->h; ++y)
            differing += std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                                     static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                                     static_cast<std::size_t>(a->w) * 4) != 0;
        EXPECT_EQ(differing, 0);
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
        TTF_CloseFont(own);
    }
}

// Measured by paragraph and laid out a piece at a time, a long text has the lines, places and
// bounds of the whole text laid out at once: wrapped and unwrapped paragraphs, blank lines,
// trailing spaces (ASCII, tabs, ideographic), characters of one to four bytes and broken byte
// sequences, every alignment; in a box of whole pixels (lines centred on half pixels) and one of
// fractions; with whole advances, as a font's, and fractional ones.
TEST(ParagraphLayout, PiecesLieWhereTheWholeLayoutPutsThem) {
    std::string plain, mixed;
    for (int i = 0; i < 3000; ++i) {
        if (i % 7 == 0) plain += "\n";
        plain += "第" + std::to_string(i) + "行 ";
        if (i % 5 == 0) plain += "一二三四五六七八九十一二三四五六七八九十，wrapped words here";
        plain += "  \n";
        mixed += "柜" + std::to_string(i / 50) + "的蚁卵↑,幼=,茧↓";
        if (i % 3 == 0) mixed += "é\t";
        if (i % 11 == 0) mixed += "\xF0\x9F\x90\x9C";         // a four-byte character
        if (i % 13 == 0) mixed += "\xE8\x9A";                 // cut short
        if (i % 17 == 0) mixed += "\x80\xC0\xAF\xED\xA0\x80"; // stray, overlong, surrogate
        if (i % 19 == 0) mixed += "\xE3\x80\x80";             // an ideographic space
        if (i % 23 == 5) mixed += "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
        if (i == 1500) mixed += std::string(200, 'w') + "\t\xE3\x80\x80 "; // the widest
        mixed += "\n";
    }
    const struct {
        const char* name;
        const std::string& text;
        std::function<float(char32_t)> widths;
    } texts[] = {
        {"plain", plain, [](char32_t c) { return c < 128 ? 6.0f : 13.0f; }},
        {"mixed", mixed, [](char32_t c) { return c < 128       ? 7.0f
                                                 : c < 0x10000 ? 26.0f
                                                               : 31.0f; }},
        {"fractional advances", mixed, [](char32_t c) { return c < 128 ? 6.25f : 13.5f; }},
    };
    for (const auto& t : texts) {
        // The widest paragraph, trailing spaces left out (what a box fitted to the text needs).
        LayoutSettings unwrapped = Box(0, 0);
        unwrapped.wrap = false;
        const TextLayout unwrappedWhole =
            TextLayout::Build(RichText::Parse(t.text, Color::White()), t.widths, unwrapped);
        float widest = 0;
        for (const auto& line : unwrappedWhole.Lines())
            widest = std::max(widest, line.span.width);
        for (float boxWidth : {171.5f, 172.0f, 640.0f})
            for (auto align : {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right}) {
                SCOPED_TRACE(std::string(t.name) + ", box " + std::to_string(boxWidth) + ", alignment " +
                             std::to_string(static_cast<int>(align)));
                ASSERT_TRUE(ParagraphLayout::Suits(t.text, true));
                const LayoutSettings settings = Box(boxWidth, 0, align);
                const TextLayout whole =
                    TextLayout::Build(RichText::Parse(t.text, Color::White()), t.widths, settings);
                const ParagraphLayout byParagraph = ParagraphLayout::Build(t.text, t.widths, settings);
                ASSERT_EQ(static_cast<std::size_t>(byParagraph.LineCount()), whole.Lines().size());
                EXPECT_EQ(byParagraph.WidestParagraph(), widest);
                const GlyphBox a = whole.Bounds(), b = byParagraph.Bounds();
                EXPECT_EQ(a.x, b.x);
                EXPECT_EQ(a.y, b.y);
                EXPECT_EQ(a.w, b.w);
                EXPECT_EQ(a.h, b.h);
                for (int first : {0, 1, 17, 1234, byParagraph.LineCount() - 3}) {
                    const auto piece = byParagraph.Lay(t.text, Color::White(), first, first + 2, t.widths);
                    ASSERT_FALSE(piece.layout.Lines().empty());
                    // The piece starts at its first paragraph; find that line in the whole by its place.
                    const auto& lines = piece.layout.Lines();
                    const auto at = static_cast<std::size_t>(lines.front().y / settings.lineHeight);
                    ASSERT_LE(at, static_cast<std::size_t>(first));
                    ASSERT_GE(at + lines.size(), static_cast<std::size_t>(first + 3));
                    for (std::size_t k = 0; k < lines.size(); ++k) {
                        const LaidOutLine& w = whole.Lines()[at + k];
                        EXPECT_EQ(lines[k].x, w.x);
                        EXPECT_EQ(lines[k].y, w.y);
                        EXPECT_EQ(lines[k].span.width, w.span.width);
                        EXPECT_EQ(lines[k].span.end - lines[k].span.begin, w.span.end - w.span.begin);
                    }
                    EXPECT_EQ(piece.layout.Bounds().w, a.w);
                }
            }
    }
}

} // namespace
