// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Automation/ScriptParser.h"

#include "Engine/Automation/Selector.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace Engine::Automation {

namespace {

// Returns a narrower view without copying. Carriage returns are dropped only at the back, where
// Windows line endings leave them.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits off the first blank-separated word; the rest keeps its inner spacing.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    std::size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    // Exactly one separator is removed. From "Top/Name  hi" with two blanks the word is "Top/Name"
    // and the rest is " hi", so a text argument keeps its extra leading blank.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return word;
}

// Returns nothing unless the entire word is a finite number whose magnitude is within the limit.
std::optional<float> ParseFloat(std::string_view word, float limit) {
    if (word.empty() || word.size() > 64) return std::nullopt;
    // strtod needs a terminated string, which a view does not promise.
    std::string s(word);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // The end check refuses "3px", and the finite check refuses "inf", "nan" and overflow such as
    // "1e999".
    if (end != s.c_str() + s.size() || !std::isfinite(v) || std::fabs(v) > limit) return std::nullopt;
    return static_cast<float>(v);
}

std::optional<long long> ParseCount(std::string_view word) {
    // Eighteen digits fit into a long long, so the multiplication below cannot overflow before the
    // frame limit is checked. A longer word is refused even if it is only leading zeros.
    if (word.empty() || word.size() > 18) return std::nullopt;
    long long v = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > ScriptParser::MaxFrames) return std::nullopt;
    return v;
}

std::string Quote(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// Reads the arguments of one line from front to back. Each reader takes its part off the rest of
// the line and returns false after recording an error, so calls chain with && and the first
// failure ends the chain. The rest is a view, so the script text must stay alive meanwhile.
class LineParser {
  public:
    LineParser(int line, std::string_view rest) : m_line(line), m_rest(rest) {}

    bool Fail(std::string_view expected, std::string_view found) {
        m_error = "script:" + std::to_string(m_line) + ": expected " + std::string(expected) + " found " +
                  std::string(found);
        return false;
    }
    const std::string& Error() const { return m_error; }

    bool Number(float& out, float limit, bool nonNegative, std::string_view what) {
        std::string_view w = NextWord(m_rest);
        auto v = ParseFloat(w, limit);
        // A malformed number, one beyond the limit and a forbidden negative share one message;
        // `out` is left unchanged.
        if (!v || (nonNegative && *v < 0.0f)) return Fail(what, w.empty() ? "end of line" : Quote(w));
        out = *v;
        return true;
    }
    bool Count(long long& out) {
        std::string_view w = NextWord(m_rest);
        auto v = ParseCount(w);
        if (!v) return Fail("a frame count from 0 to 10000000", w.empty() ? "end of line" : Quote(w));
        out = *v;
        return true;
    }
    bool SelectorPath(std::string& out) {
        if (!Word(out, "a selector")) return false;
        std::string why;
        // The selector is parsed here only to check it, and the command keeps the text. A bad path
        // thus fails the whole script before its first command runs.
        if (!Selector::Parse(out, &why)) return Fail("a selector path", Quote(out) + " (" + why + ")");
        return true;
    }
    bool Word(std::string& out, std::string_view what) {
        std::string_view w = NextWord(m_rest);
        if (w.empty()) return Fail(what, "end of line");
        out = std::string(w);
        return true;
    }
    // The rest of the line after one separating blank, kept as written (it may hold spaces).
    bool RestText(std::string& out) {
        // Parse has already trimmed the line, so a selector followed only by blanks also fails
        // here, and blanks at the end of a text are lost.
        if (m_rest.empty()) return Fail("a text after the selector", "end of line");
        std::string_view t = m_rest;
        while (!t.empty() && t.back() == '\r')
            t.remove_suffix(1);
        out = ScriptParser::Unescape(t);
        m_rest = {};
        return true;
    }
    bool End() {
        std::string_view r = Trim(m_rest);
        if (!r.empty()) return Fail("end of line", Quote(r));
        return true;
    }

  private:
    int m_line;
    std::string_view m_rest;
    std::string m_error;
};

// The order of the calls is the order of the words on the line. Most kinds finish with End to
// refuse leftovers; the two text kinds do not, because RestText takes the whole remainder.
bool ParseArguments(ScriptCommand& c, LineParser& p, std::string_view verb) {
    using K = CommandKind;
    constexpr float S = ScriptParser::MaxSeconds;
    constexpr float C = ScriptParser::MaxCoordinate;
    switch (c.Kind) {
    case K::Frames:
        return p.Count(c.Count) && p.End();
    case K::Wait:
        return p.Number(c.Seconds, S, true, "seconds (0 or more)") && p.End();
    case K::Tap:
    case K::ExpectVisible:
    case K::ExpectAbsent:
        return p.SelectorPath(c.Selector) && p.End();
    case K::TapAt:
        return p.Number(c.X1, C, false, "an x coordinate") && p.Number(c.Y1, C, false, "a y coordinate") &&
               p.End();
    case K::Drag:
        return p.Number(c.X1, C, false, "x1") && p.Number(c.Y1, C, false, "y1") &&
               p.Number(c.X2, C, false, "x2") && p.Number(c.Y2, C, false, "y2") &&
               p.Number(c.Seconds, S, true, "seconds (0 or more)") && p.End();
    case K::KeyBack: {
        // Must list the same names as IsKeyName, which makes the actual decision.
        constexpr const char* names =
            "a key name (back, enter, space, tab, shift-tab, left, right, up, down, w, "
            "a, s, d, plus, minus, 1, 2, 3)";
        if (!p.Word(c.Name, names)) return false;
        if (!ScriptParser::IsKeyName(c.Name)) return p.Fail(names, Quote(c.Name));
        return p.End();
    }
    case K::ExpectText:
    case K::ExpectTextContains:
        return p.SelectorPath(c.Selector) && p.RestText(c.Text);
    case K::Screenshot:
        if (!p.Word(c.Name, "a screenshot name")) return false;
        if (!ScriptParser::IsSafeFileName(c.Name)) return p.Fail("a plain file name", Quote(c.Name));
        return p.End();
    case K::CloseWindow:
    case K::Dump:
    case K::ExpectFits:
        return p.End();
    }
    // Reached by a kind that has no case above, which makes it a script error instead of a command
    // without its arguments.
    return p.Fail("a command", Quote(verb));
}

std::optional<CommandKind> KindOf(std::string_view verb) {
    using K = CommandKind;
    // Verbs match exactly, letter case included. A new verb needs a row here and a case in
    // ParseArguments.
    static constexpr std::pair<std::string_view, K> table[] = {
        {"frames", K::Frames},
        {"wait", K::Wait},
        {"tap", K::Tap},
        {"tap-at", K::TapAt},
        {"drag", K::Drag},
        {"key", K::KeyBack},
        {"expect-text", K::ExpectText},
        {"expect-text-contains", K::ExpectTextContains},
        {"expect-visible", K::ExpectVisible},
        {"expect-absent", K::ExpectAbsent},
        {"expect-fits", K::ExpectFits},
        {"screenshot", K::Screenshot},
        {"dump", K::Dump},
        {"close-window", K::CloseWindow},
    };
    for (const auto& [name, kind] : table)
        if (name == verb) return kind;
    return std::nullopt;
}

} // namespace

bool ScriptParser::IsKeyName(std::string_view name) {
    for (std::string_view known : {"back", "enter", "space", "tab", "shift-tab", "left", "right", "up",
                                   "down", "w", "a", "s", "d", "plus", "minus", "1", "2", "3"})
        if (name == known) return true;
    return false;
}

// Limits the name to a single path component of at most 128 characters: "a/b" fails at the slash
// and "../a" at its leading dot, while "shot-1.png" passes.
bool ScriptParser::IsSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::string ScriptParser::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Pairs are consumed from left to right, so an escaped backslash before an n gives a
        // backslash and the letter, not a line break. Other sequences and a lone backslash at the
        // end stay as written.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out.push_back(text[i + 1] == 'n' ? '\n' : '\\');
            ++i;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

// Stops at the first bad line with its error set; the commands before it remain in the result.
ParsedScript ScriptParser::Parse(std::string_view text) {
    ParsedScript result;
    int lineNo = 0;
    // The line number test lets an empty script through one pass, which ends with no commands and
    // no error. A final newline does not count as another line.
    while (!text.empty() || lineNo == 0) {
        ++lineNo;
        std::size_t nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (lineNo == 1 && raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3); // byte-order mark
        std::string_view line = Trim(raw);
        // A hash starts a comment only as the first character after blanks; "tap X # note" fails
        // with an unexpected word. Skipped lines still count, which keeps reported line numbers
        // right.
        if (line.empty() || line.front() == '#') {
            if (text.empty()) break;
            continue;
        }
        std::string_view rest = line;
        std::string_view verb = NextWord(rest);
        LineParser p(lineNo, rest);
        auto kind = KindOf(verb);
        if (!kind) {
            p.Fail("a command", Quote(verb));
            result.Error = p.Error();
            return result;
        }
        ScriptCommand c;
        c.Kind = *kind;
        c.Line = lineNo;
        if (!ParseArguments(c, p, verb)) {
            result.Error = p.Error();
            return result;
        }
        result.Commands.push_back(std::move(c));
        if (text.empty()) break;
    }
    return result;
}

} // namespace Engine::Automation
