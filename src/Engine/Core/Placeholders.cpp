// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Core/Placeholders.h"

namespace Engine::Core {

namespace {

// The placeholder starting at `at` ("{12}"): its number and length, or -1.
int PlaceholderAt(std::string_view text, std::size_t at, std::size_t& length) {
    if (text[at] != '{') return -1;
    std::size_t i = at + 1;
    int number = 0;
    // Takes at most three digits, so the number cannot overflow: in "{1234}" the scan stops at the
    // 4, which is no closing brace, and the result is -1.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - at <= 3)
        number = number * 10 + (text[i++] - '0');
    if (i == at + 1 || i >= text.size() || text[i] != '}') return -1;
    length = i + 1 - at;
    return number;
}

} // namespace

std::set<int> PlaceholdersOf(std::string_view text) {
    std::set<int> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t length = 0;
        const int number = PlaceholderAt(text, i, length);
        if (number < 0) continue;
        found.insert(number);
        // The loop's own step adds the last one: "{12}" is 4 long, so i moves by 3 here.
        i += length - 1;
    }
    return found;
}

std::string Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        std::size_t length = 0;
        const int number = PlaceholderAt(pattern, i, length);
        // A number without a value falls through: its brace is copied below and the rest follows
        // as plain text.
        if (number >= 0 && static_cast<std::size_t>(number) < args.size()) {
            // Inserted text is not scanned again, so a "{0}" inside a value stays.
            out += args[static_cast<std::size_t>(number)];
            i += length - 1;
            continue;
        }
        out.push_back(pattern[i]);
    }
    return out;
}

} // namespace Engine::Core
