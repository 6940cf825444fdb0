// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Automation/ScriptParser.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine::Automation;

// Turns script text into commands and checks both the fields that come out and the error for text
// that is refused. Parse returns the commands with the line each one came from, or an Error that
// starts with \"script:\" and the line number. Hand-written tables cover the known commands and
// mistakes, and a loop over random text covers the rest. In that loop the parser's selectors are
// also held against Selector::Parse, so that the two agree on what a path is.
TEST(ScriptParser, ReadsEveryCommandAndSkipsBlanksAndComments) {
    // The text starts with a UTF-8 byte order mark, mixes both kinds of line ending and has no
    // line break after the last command; none of these may end up in a command.
    const auto s = ScriptParser::Parse("\xEF\xBB\xBF# start\r\n"
                                       "frames 3\r\n"
                                       "\n"
                                       "   wait 0.5\n"
                                       "tap Default/MainUI/**/StartButton\n"
                                       "tap-at 10 -20.5\n"
                                       "drag 1 2 3 4 0.25\n"
                                       "key back\n"
                                       "expect-text Top/**/MoneyText 5000 金币\\n下一行\n"
                                       "expect-text-contains **/Title 商店\n"
                                       "expect-visible Dialog/DialogUI\n"
                                       "expect-absent Dialog/*\n"
                                       "screenshot main-menu_1\n"
                                       "dump");
    ASSERT_TRUE(s.Ok()) << s.Error;
    // Fourteen lines less one comment and one blank leave twelve commands.
    ASSERT_EQ(s.Commands.size(), 12u);
    const auto& c = s.Commands;
    EXPECT_EQ(c[0].Kind, CommandKind::Frames);
    EXPECT_EQ(c[0].Count, 3);
    EXPECT_EQ(c[0].Line, 2);
    EXPECT_FLOAT_EQ(c[1].Seconds, 0.5f);
    EXPECT_EQ(c[1].Line, 4);
    EXPECT_EQ(c[2].Selector, "Default/MainUI/**/StartButton");
    EXPECT_FLOAT_EQ(c[3].Y1, -20.5f);
    EXPECT_FLOAT_EQ(c[4].X2, 3.0f);
    EXPECT_FLOAT_EQ(c[4].Seconds, 0.25f);
    EXPECT_EQ(c[5].Kind, CommandKind::KeyBack);
    // The script holds a backslash and an n, which become one real line break. The text runs to
    // the end of the line, so the space after 5000 is kept.
    EXPECT_EQ(c[6].Text, "5000 金币\n下一行");
    EXPECT_EQ(c[7].Kind, CommandKind::ExpectTextContains);
    EXPECT_EQ(c[7].Text, "商店");
    EXPECT_EQ(c[10].Name, "main-menu_1");
    EXPECT_EQ(c[11].Kind, CommandKind::Dump);
}

TEST(ScriptParser, BadLinesStopWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message needs to be only a part of the error, which lets some rows leave out the line
    // number. Numbers must use up their whole word, so \"2x\" is refused, and 99999999999 is
    // refused because it does not fit a 32-bit count. Screenshot names with a slash or a leading
    // dot are refused, which keeps the picture inside its folder.
    const Case cases[] = {
        {"frames 1\nfly away", "script:2: expected a command found 'fly'"},
        {"frames -1", "script:1: expected a frame count"},
        {"frames 99999999999", "script:1: expected a frame count"},
        {"frames", "found end of line"},
        {"frames 2 3", "script:1: expected end of line found '3'"},
        {"wait nan", "expected seconds"},
        {"wait inf", "expected seconds"},
        {"wait -1", "expected seconds"},
        {"wait 1e30", "expected seconds"},
        {"tap-at 1", "expected a y coordinate found end of line"},
        {"tap-at 1 2x", "expected a y coordinate"},
        {"drag 1 2 3 4", "expected seconds"},
        {"key home",
         "expected a key name (back, enter, space, tab, shift-tab, left, right, up, down, w, a, s, d, "
         "plus, minus, 1, 2, 3) found 'home'"},
        {"tap", "expected a selector found end of line"},
        {"tap a//b", "expected a selector path"},
        {"tap a/b[x]", "expected a selector path"},
        {"expect-text **/Title", "expected a text after the selector"},
        {"screenshot ../../etc/passwd", "expected a plain file name"},
        {"screenshot /abs", "expected a plain file name"},
        {"screenshot .hidden", "expected a plain file name"},
        {"screenshot a b", "expected end of line"},
        {"dump now", "expected end of line"},
    };
    for (const auto& k : cases) {
        const auto s = ScriptParser::Parse(k.text);
        EXPECT_FALSE(s.Ok()) << k.text;
        EXPECT_NE(s.Error.find(k.message), std::string::npos) << k.text << " -> " << s.Error;
    }
}

TEST(ScriptParser, EmptyScriptsHaveNoCommands) {
    // The last text holds just spaces, a tab and a line ending, and has to count as blank rather
    // than as an unknown command.
    for (const char* text : {"", "\n\n", "# only a comment", "  \t \r\n"}) {
        const auto s = ScriptParser::Parse(text);
        EXPECT_TRUE(s.Ok());
        EXPECT_TRUE(s.Commands.empty());
    }
}

TEST(ScriptParser, UnescapeKnowsOnlyLineBreaksAndBackslashes) {
    EXPECT_EQ(ScriptParser::Unescape("a\\nb"), "a\nb");
    // In the script this reads a, two backslashes, n, b. The pair is taken first and gives one
    // backslash, so the n after it stays a letter and no line break appears.
    EXPECT_EQ(ScriptParser::Unescape("a\\\\nb"), "a\\nb");
    // An unknown escape and a lone backslash at the end pass through unchanged.
    EXPECT_EQ(ScriptParser::Unescape("a\\tb\\"), "a\\tb\\");
}

} // namespace

#include "Engine/Automation/Selector.h"
#include "Engine/Core/Random.h"

namespace {

// Scripts are outside input: whatever the bytes, parsing ends with commands or one error line.
TEST(ScriptParser, ArbitraryBytesNeverBreakTheParser) {
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    Engine::Random random(20261223);
    using namespace std::string_literals;
    // The s suffix builds the string with its full length. A plain literal would end at the zero
    // byte and lose it together with the byte after it.
    const std::string alphabet =
        "frames wait tap-at drag key back expect-text screenshot dump **/[]0123456789.-e\n\r\t#\\"
        "\xE4\xBD\xA0\x00\xFF"s;
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        // Lengths stay below 120 and may be 0, so the empty script is among the inputs.
        const int length = random.NextBelow(120);
        for (int i = 0; i < length; ++i)
            text.push_back(
                alphabet[static_cast<std::size_t>(random.NextBelow(static_cast<int>(alphabet.size())))]);
        const auto parsed = ScriptParser::Parse(text);
        if (!parsed.Ok()) {
            // Searching backwards from position 0 can match just at the start, which makes this a
            // prefix test.
            EXPECT_EQ(parsed.Error.rfind("script:", 0), 0u) << parsed.Error;
            EXPECT_EQ(parsed.Error.find('\n'), std::string::npos) << parsed.Error;
        }
        // This also runs after a refused script, so commands kept from before the bad line have to
        // be sound as well.
        for (const auto& c : parsed.Commands) {
            EXPECT_GE(c.Line, 1);
            // Commands that take no path leave Selector empty, and an empty path is itself
            // malformed, so those are passed over.
            if (!c.Selector.empty()) {
                EXPECT_TRUE(Selector::Parse(c.Selector).has_value()) << c.Selector;
            }
        }
    }
}

} // namespace
