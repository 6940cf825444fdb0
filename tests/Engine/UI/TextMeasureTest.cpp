// SPDX-License-Identifier: GPL-3.0-or-later
// Text measured as it is drawn: lines broken by the Unicode rules, checked against the width of
// the line as the font draws it, and characters the first face lacks drawn by a second face.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/UI/Text/FontLibrary.h"
#include "Engine/UI/Text/LineBreaker.h"
#include "Engine/UI/Text/RichText.h"
#include "Engine/UI/Text/TextLayout.h"
#include "Engine/UI/Text/TextRasterizer.h"
#include "Engine/UI/Text/Utf8.h"

using namespace Engine::UI::Text;
using Engine::UI::Color;

namespace {

// Breaks the text with every advance set to 1, so width is simply a count of characters. With the
// default, empty measure the advances alone decide; a test passes its own measure to override
// them. Spans count code points, not bytes, which is why the text is decoded first and each piece
// encoded again.
std::vector<std::string> Lines(const std::string& utf8, float width, const LineMeasure& measure = {}) {
    const std::u32string text = DecodeUtf8(utf8);
    const std::vector<float> adv(text.size(), 1.0f);
    std::vector<std::string> out;
    for (const LineSpan& l : BreakLines(text, adv, width, measure))
        out.push_back(EncodeUtf8(std::u32string_view(text).substr(l.begin, l.end - l.begin)));
    return out;
}

// Width 8 cuts "well-known" (10) after its hyphen, and "known ants" (10) at the space. An opening
// quote may not end a line: at width 4 the quote after 请点击 would still fit, yet it moves down to
// stay with 同意.
TEST(UnicodeLineBreaks, EnglishBreaksBetweenWordsAndAfterHyphensChineseBetweenCharacters) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"well-known ants", 8, {"well-", "known", "ants"}},
        {"don't stop", 7, {"don't", "stop"}},
        {"Sell (10 boxes)", 10, {"Sell (10", "boxes)"}},
        {"Worth 1,500 coins.", 12, {"Worth 1,500", "coins."}},
        {"“同意”开始使用", 4, {"“同意”", "开始使用"}},
        {"请点击“同意”开始", 4, {"请点击", "“同意”", "开始"}},
        {"柜子0、柜子1。", 4, {"柜子0、", "柜子1。"}},
        {"Day 7 of 00年00月07日", 8, {"Day 7 of ", "00年00月07", "日"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got = Lines(c.text, c.width);
        // Trailing spaces are not part of a line.
        std::vector<std::string> want = c.lines;
        // The table may list a line with the space it was broken at, as in "Day 7 of ", which
        // would be 9 characters in a box of 8. Stripping it from the expected text lets it match.
        for (auto& w : want)
            while (!w.empty() && w.back() == ' ')
                w.pop_back();
        EXPECT_EQ(got, want) << c.text;
    }
}

// The advances stay at 1 in each case, so any difference in the lines comes from the measure
// alone.
TEST(UnicodeLineBreaks, TheMeasureOfTheDrawnLineDecidesWhereItEnds) {
    // Drawn wider than the advances (a font kerning apart): lines end earlier; drawn narrower,
    // later. No line is wider as drawn than the box.
    struct Case {
        float perCharacter; // drawn width of one character (the advance is 1)
        float width;
        std::vector<std::string> lines;
    };
    // Worked through for a box of 9: "ants eat" has 8 characters, which at 1.25 draw 10 wide, so
    // each word gets its own line. At 0.6, "ants eat sugar" is 14 * 0.6 = 8.4 and fits, while
    // adding " and" makes 10.8 and does not. At 0.8 the same 14 characters take 11.2, so the lines
    // are those of 1.0.
    const Case cases[] = {
        {1.0f, 9, {"ants eat", "sugar and", "seeds"}},
        {1.25f, 9, {"ants", "eat", "sugar", "and", "seeds"}},
        {0.8f, 9, {"ants eat", "sugar and", "seeds"}},
        {0.6f, 9, {"ants eat sugar", "and seeds"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perCharacter);
        // Takes a half-open range of code point indexes, b up to but not including e.
        const LineMeasure drawn = [&](int b, int e) { return static_cast<float>(e - b) * c.perCharacter; };
        const auto lines = Lines("ants eat sugar and seeds", c.width, drawn);
        EXPECT_EQ(lines, c.lines);
        for (const auto& line : lines)
            EXPECT_LE(static_cast<float>(DecodeUtf8(line).size()) * c.perCharacter, c.width) << line;
    }
    // A word wider than the box as drawn is cut where it still fits.
    const LineMeasure wide = [](int b, int e) { return static_cast<float>(e - b) * 2.0f; };
    // Two letters draw 4 wide and three draw 6, so each piece holds two. By the advances alone
    // five letters would have fitted in the box of 5.
    EXPECT_EQ(Lines("abcdef", 5, wide), (std::vector<std::string>{"ab", "cd", "ef"}));
}

// Lays out and draws with the machine's real fonts, so the tests compare measurements with each
// other and avoid fixed pixel widths.
class FontTest : public ::testing::Test {
  protected:
    static constexpr int Px = 24;
    FontLibrary& fonts = FontLibrary::Shared();
    // Builds a layout whose runs are measured as whole strings by the font, each in the face
    // chosen for its characters. A width of 0 turns wrapping off. The parsed text is kept in the
    // fixture because the rasteriser and the line checks need the same text the layout was built
    // from; each call replaces it.
    TextLayout Shaped(const std::string& text, float width = 0) {
        TextLayout::Shaping shaping;
        shaping.face = [this](char32_t c) { return static_cast<int>(fonts.FaceOf(Px, c)); };
        // The run arrives as code points and the font library takes UTF-8, hence the encoding; the
        // face is the number that the face callback returned.
        shaping.runWidth = [this](std::u32string_view run, int face) {
            return fonts.RunWidth(Px, static_cast<FontLibrary::Face>(face), EncodeUtf8(run));
        };
        LayoutSettings s;
        s.boxWidth = width;
        s.wrap = width > 0;
        s.lineHeight = static_cast<float>(fonts.LineHeight(Px));
        parsed = RichText::Parse(text, Color::White());
        return TextLayout::Build(
            parsed, [this](char32_t c) { return fonts.Advance(Px, c); }, s, &shaping);
    }
    // Columns of the surface with any ink.
    static int InkedRight(SDL_Surface* s) {
        // Stays at -1 when no pixel has ink; otherwise it is the index of the rightmost inked
        // column.
        int right = -1;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                // The pitch is the row length in bytes and may include padding, so dividing by 4
                // gives the step between rows in 32-bit pixels. The top byte is the alpha.
                const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
                if ((p >> 24) > 0) right = std::max(right, x);
            }
        return right;
    }
    RichText parsed;
};

// Compares the line's width with what SDL_ttf reports for the whole string, not with a sum of
// advances. The reference uses the primary face alone, so the samples must hold only characters
// which that face has.
TEST_F(FontTest, ALineIsAsWideAsTheFontDrawsIt) {
    for (const char* text :
         {"AVATAR Wavy Type", "Worth 1,500 coins", "蚂蚁保存设置", "Quillara 欢迎 To VA"}) {
        SCOPED_TRACE(text);
        const TextLayout layout = Shaped(text);
        ASSERT_EQ(layout.Lines().size(), 1u);
        int w = 0, h = 0;
        TTF_SizeUTF8(fonts.Get(Px, FontLibrary::Primary, true), text, &w, &h);
        EXPECT_FLOAT_EQ(layout.Lines()[0].span.width, static_cast<float>(w));
        SDL_Surface* s = TextRasterizer::Rasterize(fonts, Px, parsed, layout);
        ASSERT_NE(s, nullptr);
        EXPECT_LE(InkedRight(s), static_cast<int>(std::ceil(layout.Bounds().w)));
        SDL_FreeSurface(s);
    }
}

TEST_F(FontTest, WrappedLinesFitTheirBoxAsDrawn) {
    const std::string text =
        "Your save could not be read at start-up. To protect it, this session cannot save. "
        "Please close the game and try again.";
    // The text is longer than the widest box, so each width must give at least two lines.
    for (float width : {120.0f, 200.0f, 333.0f}) {
        const TextLayout layout = Shaped(text, width);
        EXPECT_GT(layout.Lines().size(), 1u);
        for (const auto& line : layout.Lines()) {
            EXPECT_LE(line.span.width, width);
            // Words stay whole: a line ends at a space, a hyphen or the end.
            const char32_t next = line.span.end < static_cast<int>(parsed.Chars().size())
                                      ? parsed.Chars()[static_cast<std::size_t>(line.span.end)].cp
                                      : U' ';
            // The span's end is exclusive, so the last character is at end - 1 and a line must not
            // be empty. Breaking "start-up" after its hyphen leaves "u" as the next character,
            // which is why the hyphen is accepted as well as a following space.
            const char32_t last = parsed.Chars()[static_cast<std::size_t>(line.span.end - 1)].cp;
            EXPECT_TRUE(next == U' ' || last == U'-') << "width " << width;
        }
    }
}

// Depends on the fonts installed, so it skips where there is no second face or where the first
// already has the sign.
TEST_F(FontTest, ACharacterTheFirstFaceLacksIsDrawnByTheSecond) {
    if (fonts.FallbackFontFile().empty()) GTEST_SKIP() << "no second font on this machine";
    const char32_t warning = U'\u26A0';
    TTF_Font* first = fonts.Get(Px);
    ASSERT_NE(first, nullptr);
    if (TTF_GlyphIsProvided32(first, warning)) GTEST_SKIP() << "the first face has the sign";
    EXPECT_EQ(fonts.FaceOf(Px, warning), FontLibrary::Fallback);
    EXPECT_EQ(fonts.FaceOf(Px, U'蚁'), FontLibrary::Primary);
    const TextLayout layout = Shaped("\u26A0 蚂蚁");
    // The sign, a space and two Chinese characters make four entries, one face per character.
    // Index 2 is the first Chinese character; the face given to the space is left unchecked.
    ASSERT_EQ(layout.Faces().size(), 4u);
    EXPECT_EQ(layout.Faces()[0], FontLibrary::Fallback);
    EXPECT_EQ(layout.Faces()[2], FontLibrary::Primary);
    SDL_Surface* s = TextRasterizer::Rasterize(fonts, Px, parsed, layout);
    ASSERT_NE(s, nullptr);
    // Ink where the sign stands, within its box.
    const GlyphBox& sign = layout.Boxes()[0];
    // Counts pixels more than half opaque in the columns of the sign's box over the full height of
    // the surface. The loop also stops at the surface's width, since the box could reach past it.
    int inked = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = static_cast<int>(sign.x); x < static_cast<int>(sign.x + sign.w) && x < s->w; ++x)
            inked += (static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] >> 24) > 128;
    EXPECT_GT(inked, 20);
    SDL_FreeSurface(s);
}

} // namespace
