// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The placeholders of a catalogue text: "{0}", "{1}", ... stand for the values a screen puts in,
// in any order the language needs. A brace that does not open a placeholder is plain text.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Core {

// The numbers of the placeholders a text uses, each once.
std::set<int> PlaceholdersOf(std::string_view text);

// `pattern` with every "{i}" replaced by args[i]; a placeholder without a value stays as written,
// so a missing value is seen on screen instead of being dropped silently.
std::string Format(std::string_view pattern, const std::vector<std::string>& args);

} // namespace Engine::Core
