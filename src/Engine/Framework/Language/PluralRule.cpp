// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Language/PluralRule.h"

#include <cctype>
#include <string>
#include <vector>

namespace Engine::Framework::Language {

// An expression tree: a number, n, or an operator over one to three operands.
struct PluralRule::Node {
    // Number is the default, so a freshly made node is already a literal and Primary only has to
    // fill in value. Number and N leave a, b and c null, Not uses a, Binary uses op with a and b,
    // and Choice uses all three, with a as the condition. Eval dereferences these operands
    // unchecked, so the parser must never hand out a node that lacks one.
    enum class Kind { Number, N, Not, Binary, Choice } kind = Kind::Number;
    std::int64_t value = 0;
    std::string op;
    std::unique_ptr<Node> a, b, c;

    // Walks the tree recursively and changes nothing, so one parsed rule can serve any number of
    // counts. Comparisons and ! yield 0 or 1, which lets a bare condition act as a form index: n
    // != 1 gives 1 for n = 5 and 0 for n = 1.
    std::int64_t Eval(std::int64_t n) const {
        switch (kind) {
        case Kind::Number:
            return value;
        case Kind::N:
            return n;
        case Kind::Not:
            return !a->Eval(n);
        case Kind::Choice:
            return a->Eval(n) ? b->Eval(n) : c->Eval(n);
        case Kind::Binary:
            break;
        }
        const std::int64_t x = a->Eval(n);
        // && and || return before b is evaluated when x already settles the result, as in C, and
        // they yield 0 or 1 rather than an operand's value.
        if (op == "&&") return x && b->Eval(n);
        if (op == "||") return x || b->Eval(n);
        const std::int64_t y = b->Eval(n);
        if (op == "==") return x == y;
        if (op == "!=") return x != y;
        if (op == "<") return x < y;
        if (op == "<=") return x <= y;
        if (op == ">") return x > y;
        if (op == ">=") return x >= y;
        if (op == "+") return x + y;
        if (op == "-") return x - y;
        if (op == "*") return x * y;
        // Division by zero is no form: the first one.
        if (op == "/") return y == 0 ? 0 : x / y;
        // Integer remainder by zero is undefined in C++, so the divisor is tested first. For
        // example n % 10 with n = 21 gives 1.
        if (op == "%") return y == 0 ? 0 : x % y;
        return 0;
    }
};

namespace {

using Node = PluralRule::Node;
using NodePtr = std::unique_ptr<Node>;

// Recursive descent over C's precedence: ?:, ||, &&, equality, relation, additive,
// multiplicative, unary !, primary. Counts are small, so 64-bit arithmetic never overflows in
// the formulas catalogues use.
class Parser {
  public:
    explicit Parser(std::string_view text) : m_text(text) {}

    // Succeeds only when the expression uses up the entire text. Without the end check, "n != 1 n"
    // would pass as n != 1 and the leftover would go unnoticed.
    NodePtr Whole() {
        NodePtr e = Choice();
        Skip();
        if (!e || m_at != m_text.size()) return nullptr;
        return e;
    }

  private:
    void Skip() {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }
    // Skips white space, then consumes the token if it comes next. On a mismatch only the white
    // space is used up, so callers can try one token after another from the same place. m_at never
    // passes the end of the text, so substr cannot throw, and at the end it yields an empty view
    // that matches no token.
    bool Take(std::string_view token) {
        Skip();
        if (m_text.substr(m_at, token.size()) != token) return false;
        // "<" is not the start of "<=", "!" not of "!=".
        if (token.size() == 1 && m_at + 1 < m_text.size() && m_text[m_at + 1] == '=' &&
            (token == "<" || token == ">" || token == "!" || token == "="))
            return false;
        m_at += token.size();
        return true;
    }
    // Passes a failed operand on as null, so a syntax error deep in the expression reaches Whole
    // without a half-built node in between.
    static NodePtr Binary(std::string op, NodePtr a, NodePtr b) {
        if (!a || !b) return nullptr;
        auto node = std::make_unique<Node>();
        node->kind = Node::Kind::Binary;
        node->op = std::move(op);
        node->a = std::move(a);
        node->b = std::move(b);
        return node;
    }
    // Both branches recurse into Choice, which makes ?: group to the right. In "n==1 ? 0 : n<5 ? 1
    // : 2" the second conditional becomes the last operand of the first, so n = 3 gives 1 and n =
    // 7 gives 2.
    NodePtr Choice() {
        NodePtr cond = Level(0);
        // Without a "?" the condition is itself the result, and a null one is returned as the
        // failure.
        if (!cond || !Take("?")) return cond;
        NodePtr yes = Choice();
        if (!yes || !Take(":")) return nullptr;
        NodePtr no = Choice();
        if (!no) return nullptr;
        auto node = std::make_unique<Node>();
        node->kind = Node::Kind::Choice;
        node->a = std::move(cond);
        node->b = std::move(yes);
        node->c = std::move(no);
        return node;
    }
    // Binary levels, loosest first.
    NodePtr Level(std::size_t level) {
        static const std::vector<std::vector<std::string_view>> levels = {
            {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        // Past the last binary level come the operands, so each level finds everything that binds
        // tighter already grouped.
        if (level == levels.size()) return Unary();
        NodePtr left = Level(level + 1);
        for (;;) {
            if (!left) return nullptr;
            bool found = false;
            for (std::string_view op : levels[level]) {
                if (Take(op)) {
                    // The right operand is read one level tighter and the result becomes the new
                    // left side, so equal operators group to the left: 10 - 3 - 2 is (10 - 3) - 2
                    // = 5, not 9.
                    left = Binary(std::string(op), std::move(left), Level(level + 1));
                    found = true;
                    break;
                }
            }
            if (!found) return left;
        }
    }
    NodePtr Unary() {
        if (Take("!")) {
            // Recursing into Unary accepts repeated signs such as !!n, which turns any non-zero
            // count into 1.
            NodePtr inner = Unary();
            if (!inner) return nullptr;
            auto node = std::make_unique<Node>();
            node->kind = Node::Kind::Not;
            node->a = std::move(inner);
            return node;
        }
        return Primary();
    }
    NodePtr Primary() {
        Skip();
        if (Take("(")) {
            // Parentheses restart at the loosest level, so a whole conditional may stand inside
            // them.
            NodePtr inner = Choice();
            if (!inner || !Take(")")) return nullptr;
            return inner;
        }
        if (Take("n")) {
            auto node = std::make_unique<Node>();
            node->kind = Node::Kind::N;
            return node;
        }
        std::int64_t value = 0;
        std::size_t digits = 0;
        // Nine digits at most keep value below 1,000,000,000. A tenth digit stays unread, no
        // operator matches it, and the parse fails instead of using a shortened number.
        while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at])) && digits < 9) {
            value = value * 10 + (m_text[m_at++] - '0');
            ++digits;
        }
        if (digits == 0) return nullptr;
        auto node = std::make_unique<Node>();
        node->value = value;
        return node;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

// Returns a view into the caller's text, so it is valid only as long as that text is.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && (std::isspace(static_cast<unsigned char>(s.back())) || s.back() == ';'))
        s.remove_suffix(1);
    return s;
}

} // namespace

// These members are defaulted here, where Node is complete, because unique_ptr cannot delete the
// type the header only declares. A moved-from rule has no expression and answers form 0.
PluralRule::PluralRule() = default;
PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

std::optional<PluralRule> PluralRule::Parse(std::string_view header) {
    const std::size_t formsAt = header.find("nplurals=");
    // The search for the expression starts after the nine characters of "nplurals=", so the two
    // fields must come in that order.
    const std::size_t pluralAt = header.find("plural=", formsAt == std::string_view::npos ? 0 : formsAt + 9);
    if (formsAt == std::string_view::npos || pluralAt == std::string_view::npos) return std::nullopt;
    int forms = 0;
    for (std::size_t i = formsAt + 9;
         i < header.size() && std::isdigit(static_cast<unsigned char>(header[i])); ++i)
        forms = forms * 10 + (header[i] - '0');
    // A missing number leaves forms at 0 and is refused here, as is a count above 6.
    if (forms < 1 || forms > 6) return std::nullopt;
    std::string_view expression = header.substr(pluralAt + 7);
    if (const std::size_t end = expression.find(';'); end != std::string_view::npos)
        expression = expression.substr(0, end);
    NodePtr tree = Parser(Trim(expression)).Whole();
    if (!tree) return std::nullopt;
    PluralRule rule;
    rule.m_forms = forms;
    rule.m_expression = std::move(tree);
    return rule;
}

// Clamps whatever the formula yields into the declared range: with two forms, a result of 2 or -1
// becomes 0. Callers can therefore index a list of FormCount() entries with it.
int PluralRule::FormFor(std::int64_t n) const {
    if (!m_expression) return 0;
    const std::int64_t form = m_expression->Eval(n);
    return form >= 0 && form < m_forms ? static_cast<int>(form) : 0;
}

} // namespace Engine::Framework::Language
