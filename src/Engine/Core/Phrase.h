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
        // Items (paths, names) written one after the other with the language's own list
        // separator ("、" in Chinese, ", " in English).
        static Value List(std::vector<std::string> items) {
            Value v{std::string()};
            v.items = std::move(items);
            v.isList = true;
            return v;
        }
        std::string text;
        bool isKey = false;
        bool isList = false;
        std::vector<std::string> items;
    };
    static std::string Join(const std::vector<std::string>& items, const std::string& separator);

    Phrase() = default;
    Phrase(const char* pattern, std::vector<Value> values = {})
        : pattern(pattern), values(std::move(values)) {}

    const char* pattern = ""; // empty: an empty line
    std::vector<Value> values;

    std::string Source() const;
};

} // namespace Engine::Core
