// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Type name -> component constructor, for template files. Each module registers its components
// once at start-up (explicit calls: static registration would be dropped by the linker):
//   factory.Register<Engine::Render::SpriteRenderer>("SpriteRenderer");
// A name is registered once; registering it again replaces the constructor.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine::Scene {

class ComponentFactory {
  public:
    using Creator = std::function<std::unique_ptr<Component>()>;

    // The process-wide factory that template loading uses by default.
    static ComponentFactory& Shared();

    template <class T> void Register(std::string typeName) {
        Register(std::move(typeName), typeid(T), [] { return std::make_unique<T>(); });
    }
    void Register(std::string typeName, std::type_index type, Creator create);

    bool Has(std::string_view typeName) const;
    // nullptr for an unknown name.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    // The registered name of a runtime class ("" when it has none).
    std::string_view NameOf(std::type_index type) const;
    std::vector<std::string> Names() const;

  private:
    struct Entry {
        std::string name;
        std::type_index type;
        Creator create;
    };
    std::vector<Entry> m_entries;
};

} // namespace Engine::Scene
