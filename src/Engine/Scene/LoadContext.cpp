// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Scene/LoadContext.h"

#include <nlohmann/json.hpp>

namespace Engine::Scene {

// Resolves object paths from the root and reads string properties for loading components. Problems
// are recorded through Fail instead of thrown, so a caller must check Failed() after its reads.
GameObject* LoadContext::RequireObject(std::string_view path) {
    GameObject* o = m_root.Find(path);
    if (!o) Fail("no object at path '" + std::string(path) + "'");
    return o;
}

bool LoadContext::ReadString(const nlohmann::json& properties, const char* key, std::string& out) {
    if (!properties.is_object()) return false;
    const auto it = properties.find(key);
    if (it == properties.end()) return false;
    if (!it->is_string()) {
        Fail("\"" + std::string(key) + "\" must be a string");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

void LoadContext::Fail(std::string message) {
    // Later failures are often consequences of the first, so they are dropped.
    if (m_error.empty()) m_error = std::move(message);
}

} // namespace Engine::Scene
