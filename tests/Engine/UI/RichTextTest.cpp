// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Engine/UI/Text/RichText.h"

using Engine::UI::Color;
using Engine::UI::Text::RichText;

namespace {

const Color kBase = Color::Black();
const Color kRed = Color::FromBytes(255, 0, 0);

struct PlainCase {
    const char* markup;
    const char* plain;
};

// Well-formed markup disappears; anything malformed stays on screen as typed.
TEST(RichText, PlainTextStripsOnlyWellFormedMarkup) {
    const PlainCase cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"<color=red>红</color>字", "红字"},
        {"<color=#ff0000ff>a</color><color=#00f>b</color>", "ab"},
        {"<link=\"1\"><color=red>用户协议</color></link>、", "用户协议、"},
        {"<link=2>x</link>", "x"},
        {"<LINK='a'>x</Link>", "x"},
        {"<color=nosuch>x</color>", "<color=nosuch>x</color>"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"<color>x", "<color>x"},
        {"a < b > c", "a < b > c"},
        {"</color>x", "</color>x"},
        {"x</link>", "x</link>"},
        {"<b>bold</b>", "<b>bold</b>"},
        {"<color=red", "<color=red"},
        {"<color=red>never closed", "never closed"},
        {"<link=\"1>x</link>", "<link=\"1>x</link>"},
        {"<<color=red>x</color>", "<x"},
        {"\xff\xfe<color=red>ok</color>", "\xEF\xBF\xBD\xEF\xBF\xBDok"},
        {"line\nbreak", "line\nbreak"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RichText::Parse(c.markup, kBase).PlainText(), c.plain) << c.markup;
    }
}

TEST(RichText, ColoursNestAndRestore) {
    const RichText t = RichText::Parse("a<color=red>b<color=#00ff0080>c</color>d</color>e", kBase);
    ASSERT_EQ(t.Chars().size(), 5u);
    EXPECT_EQ(t.Chars()[0].color, kBase);
    EXPECT_EQ(t.Chars()[1].color, kRed);
    EXPECT_EQ(t.Chars()[2].color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(t.Chars()[3].color, kRed);
    EXPECT_EQ(t.Chars()[4].color, kBase);
}

TEST(RichText, ParsesColourForms) {
    struct Case {
        const char* text;
        bool ok;
        Color color;
    };
    const Case cases[] = {
        {"red", true, kRed},
        {"RED", true, kRed},
        {"white", true, Color::White()},
        {"blue", true, Color::FromBytes(0, 0, 255)},
        {"#0000a0ff", true, Color::FromBytes(0, 0, 160)},
        {"#a52a2aff", true, Color::FromBytes(165, 42, 42)},
        {"#00FFFF", true, Color::FromBytes(0, 255, 255)},
        {"#f00", true, kRed},
        {"#f008", true, Color::FromBytes(255, 0, 0, 0x88)},
        {"#", false, {}},
        {"#ggg", false, {}},
        {"#1234567", false, {}},
        {"", false, {}},
        {"reddish", false, {}},
    };
    for (const auto& c : cases) {
        Color got;
        EXPECT_EQ(RichText::ParseColor(c.text, got), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(got, c.color) << c.text;
        }
    }
}

TEST(RichText, LinksKeepIdTextAndCharacterRange) {
    const RichText t =
        RichText::Parse("读<link=\"1\"><color=red>用户协议</color></link>和<link=\"2\">隐私</link>", kBase);
    ASSERT_EQ(t.Links().size(), 2u);
    EXPECT_EQ(t.Links()[0].id, "1");
    EXPECT_EQ(t.Links()[0].text, "用户协议");
    EXPECT_EQ(t.Links()[0].firstChar, 1);
    EXPECT_EQ(t.Links()[0].charCount, 4);
    EXPECT_EQ(t.Links()[1].id, "2");
    EXPECT_EQ(t.Links()[1].firstChar, 6);
    EXPECT_EQ(t.Chars()[0].link, -1);
    EXPECT_EQ(t.Chars()[2].link, 0);
    EXPECT_EQ(t.Chars()[2].color, kRed);
    EXPECT_EQ(t.Chars()[5].link, -1);
    EXPECT_EQ(t.Chars()[7].link, 1);
}

TEST(RichText, RichTextOffShowsMarkupVerbatim) {
    const RichText t = RichText::Parse("<color=red>x</color>", kBase, false);
    EXPECT_EQ(t.PlainText(), "<color=red>x</color>");
    EXPECT_TRUE(t.Links().empty());
}

} // namespace
