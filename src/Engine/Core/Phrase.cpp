// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Core/Phrase.h"

#include "Engine/Core/Placeholders.h"

namespace Engine::Core {

std::string Phrase::Source() const {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    // values[i] becomes the text for "{i}", so the order is kept; a list is joined into one text
    // first.
    for (const Value& v : values)
        texts.push_back(v.isList ? Join(v.items, "、") : v.text);
    return Format(pattern, texts);
}

std::string Phrase::Join(const std::vector<std::string>& items, const std::string& separator) {
    std::string joined;
    // No separator while nothing is written yet: "a", "b" give "a、b".
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : separator) + item;
    return joined;
}

} // namespace Engine::Core
