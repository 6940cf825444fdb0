// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line the player reads, kept as its source-language pattern (a TextKey, with "{0}", "{1}" ...)
// and the values that go into it, so that the screen showing it can put it in the player's
// language; the rules that write reports and notices never look texts up themselves. Source()
// is the line as the rules write it in Chinese.
#include <string>
#include <utility>
#include <vector>

namespace Engine::Core {

struct Phrase {
    struct Value {
        // `isKey`: a name to look up too (a species, a box), not a number or a sign.
        Value(std::string text, bool isKey = false) : text(std::move(text)), isKey(isKey) {}
        std::string text;
        bool isKey = false;
    };

    Phrase() = default;
    Phrase(const char* pattern, std::vector<Value> values = {})
        : pattern(pattern), values(std::move(values)) {}

    const char* pattern = ""; // empty: an empty line
    std::vector<Value> values;

    std::string Source() const;
};

} // namespace Engine::Core
