// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Core/Phrase.h"

#include "Engine/Core/Placeholders.h"

namespace Engine::Core {

std::string Phrase::Source() const {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const Value& v : values)
        texts.push_back(v.text);
    return Format(pattern, texts);
}

} // namespace Engine::Core
