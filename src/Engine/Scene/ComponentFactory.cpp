// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Scene/ComponentFactory.h"

#include <algorithm>

namespace Engine::Scene {

// Keeps a flat list of name, type and constructor entries, searched from the front. Register keeps
// names unique, but one type may stand under several names, and NameOf then returns the earliest
// entry's.
ComponentFactory& ComponentFactory::Shared() {
    // Built on the first call, so modules can register in any start-up order.
    static ComponentFactory factory;
    return factory;
}

void ComponentFactory::Register(std::string typeName, std::type_index type, Creator create) {
    for (auto& e : m_entries) {
        if (e.name != typeName) continue;
        // Overwriting in place keeps the entry's position.
        e.type = type;
        e.create = std::move(create);
        return;
    }
    m_entries.push_back({std::move(typeName), type, std::move(create)});
}

bool ComponentFactory::Has(std::string_view typeName) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.name == typeName; });
}

std::unique_ptr<Component> ComponentFactory::Create(std::string_view typeName) const {
    for (const auto& e : m_entries)
        if (e.name == typeName) return e.create();
    return nullptr;
}

// The view points into the entry's string, so copy it if it must outlive a later Register.
std::string_view ComponentFactory::NameOf(std::type_index type) const {
    for (const auto& e : m_entries)
        if (e.type == type) return e.name;
    return {};
}

std::vector<std::string> ComponentFactory::Names() const {
    std::vector<std::string> names;
    for (const auto& e : m_entries)
        names.push_back(e.name);
    return names;
}

} // namespace Engine::Scene
