// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which plural form a count takes in a language: the "Plural-Forms" header of a gettext catalogue
// ("nplurals=2; plural=(n != 1);"), its C expression over n read once and evaluated per count.
// An expression that cannot be read gives form 0 for every count, so a broken header shows the
// first form instead of failing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Engine::Framework::Language {

class PluralRule {
  public:
    // One form for every count: Chinese, and any catalogue without a header.
    PluralRule();
    ~PluralRule();
    PluralRule(PluralRule&&) noexcept;
    PluralRule& operator=(PluralRule&&) noexcept;

    // The rule of a "Plural-Forms" value; none when it cannot be read.
    static std::optional<PluralRule> Parse(std::string_view header);

    int FormCount() const { return m_forms; }
    // The form for n, always in [0, FormCount()).
    int FormFor(std::int64_t n) const;

    struct Node;

  private:
    int m_forms = 1;
    std::unique_ptr<Node> m_expression;
};

} // namespace Engine::Framework::Language
