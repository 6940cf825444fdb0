// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads object templates: JSON text files with the extension ".qobj". One object per node:
//   {
//     "name": "Cabinet",                      required
//     "active": true,                         optional, default true
//     "position": [x, y] | [x, y, z],         optional local position, default 0
//     "scale": [x, y] | [x, y, z],            optional local scale, default 1
//     "components": [                         optional, in order
//       { "type": "SpriteRenderer", "enabled": true, "properties": { ... } }
//     ],
//     "children": [ { ...node... } ]          optional, in order
//   }
// Keys starting with "//" are comments. Components are made through the ComponentFactory and read
// their "properties" once the whole tree exists. Template files are outside input: every fault
// (bad JSON, wrong types, unknown keys or component types, too deep nesting, a component that
// rejects its properties) comes back as a failed TemplateResult, never as an exception or a crash.
#include <string>
#include <string_view>

#include "Engine/Scene/ComponentFactory.h"
#include "Engine/Scene/TemplateResult.h"

namespace Engine::Scene {

class TemplateLoader {
  public:
    static constexpr std::string_view FileExtension = ".qobj";
    // Scene files have the same format; only the extension tells them apart.
    static constexpr std::string_view SceneFileExtension = ".qscene";
    static constexpr int MaxDepth = 64;
    static constexpr std::size_t MaxFileBytes = 16u << 20;

    explicit TemplateLoader(const ComponentFactory& factory = ComponentFactory::Shared())
        : m_factory(factory) {}

    // `source` names the text in error messages (a file path or asset address).
    TemplateResult Parse(std::string_view text, std::string_view source = "template") const;
    TemplateResult LoadFile(const std::string& path) const;

  private:
    const ComponentFactory& m_factory;
};

} // namespace Engine::Scene
