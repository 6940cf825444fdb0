// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/Text/LineBreaker.h"
#include "Engine/UI/Text/Utf8.h"

using namespace Engine::UI::Text;

namespace {

// Breaks with every character one unit wide and returns the lines as UTF-8.
std::vector<std::string> Lines(const std::string& utf8, float width) {
    // Decoding first gives one entry per character, so a width of 4 means four characters whatever
    // their length in bytes. The list of advances needs the same length as the text.
    const std::u32string text = DecodeUtf8(utf8);
    const std::vector<float> adv(text.size(), 1.0f);
    std::vector<std::string> out;
    // Spans are half-open index ranges into the text. Spaces dropped at a break fall between two
    // spans and so don't show up in the output.
    for (const LineSpan& l : BreakLines(text, adv, width))
        out.push_back(EncodeUtf8(std::u32string_view(text).substr(l.begin, l.end - l.begin)));
    return out;
}

struct Case {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

TEST(LineBreaker, BreaksChineseAnywhereLatinAtSpacesNeverBeforeClosingMarks) {
    // A width of 0 turns wrapping off. In "closing mark pulls previous Han" three characters fit,
    // but the full stop may not open a line, so the third moves down with it. An opening bracket
    // that would end a line moves down likewise. A width below one glyph still puts one character
    // on each line.
    const Case cases[] = {
        {"empty", "", 5, {""}},
        {"fits", "中文", 5, {"中文"}},
        {"no wrap", "中文中文中文", 0, {"中文中文中文"}},
        {"between Han", "一二三四五六", 4, {"一二三四", "五六"}},
        {"latin at space", "hello big world", 9, {"hello big", "world"}},
        {"spaces dropped at break", "ab   cd", 3, {"ab", "cd"}},
        {"long word cut", "abcdefgh", 3, {"abc", "def", "gh"}},
        {"closing mark pulls previous Han", "一二三。四", 3, {"一二", "三。四"}},
        {"closing fullwidth comma", "一二三，四五", 3, {"一二", "三，四", "五"}},
        {"closing right bracket", "一二（三）", 4, {"一二", "（三）"}},
        {"opening mark never ends line", "一二（三四", 3, {"一二", "（三四"}},
        {"consecutive closing marks", "一二三」。", 3, {"一二", "三」。"}},
        {"latin then han", "Quillara欢迎", 8, {"Quillara", "欢迎"}},
        {"han then latin", "欢迎Quillara", 4, {"欢迎", "Quil", "lara"}},
        {"hard break", "一二\n三", 10, {"一二", "三"}},
        {"trailing newline", "a\n", 10, {"a", ""}},
        {"latin comma stays", "aa bb, cc", 5, {"aa", "bb,", "cc"}},
        {"width below one glyph", "一二", 0.5f, {"一", "二"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.name;
}

TEST(LineBreaker, NoLineStartsWithClosingPunctuationInLongText) {
    const std::string text =
        "欢迎来到Quillara。在您使用我们的服务前，请您务必审慎阅读，充分理解用户协议、隐私协议。"
        "同时，您应特别注意前述协议中免除或者限制我们责任的条款！对您权益进行限制的条款？";
    // Starts at 2 because lines of one character would leave a closing mark no choice but to open
    // a line.
    for (float width = 2; width < 30; width += 1) {
        for (const std::string& line : Lines(text, width)) {
            // Stops the test here because calling front() on an empty string is undefined.
            ASSERT_FALSE(line.empty());
            const char32_t first = DecodeUtf8(line).front();
            EXPECT_FALSE(IsClosingPunctuation(first)) << "width " << width << ": " << line;
        }
    }
}

TEST(LineBreaker, WidthExcludesTrailingSpaces) {
    const std::u32string text = U"ab  cd";
    // The letters a and b take 1 + 2 = 3, and the two spaces would bring the line to 5, over the
    // limit of 4.5. They neither count towards the width nor start the next line, which begins at
    // index 4, the c.
    const std::vector<float> adv{1, 2, 1, 1, 1, 1};
    const auto lines = BreakLines(text, adv, 4.5f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 3.0f);
    EXPECT_EQ(lines[1].begin, 4);
}

TEST(Utf8, RoundTripsAndReplacesBrokenSequences) {
    // The sample mixes characters of three, one and four bytes.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("中a😀")), "中a😀");
    // A sequence cut short gives one replacement for each byte, not one for the whole.
    EXPECT_EQ(DecodeUtf8("\xe4\xb8"), (std::u32string{ReplacementChar, ReplacementChar}));
    EXPECT_EQ(DecodeUtf8("\xc0\xaf"), (std::u32string{ReplacementChar, ReplacementChar})); // overlong
    EXPECT_EQ(DecodeUtf8("\xed\xa0\x80").front(), ReplacementChar);                        // surrogate
}

} // namespace
