#include "Engine/Scene/LoadContext.h"

namespace Engine::Scene {

GameObject* LoadContext::RequireObject(std::string_view path) {
    GameObject* o = m_root.Find(path);
    if (!o) Fail("no object at path '" + std::string(path) + "'");
    return o;
}

void LoadContext::Fail(std::string message) {
    if (m_error.empty()) m_error = std::move(message);
}

} // namespace Engine::Scene
