// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the "properties" of a UI component in a template file. Template files are outside input:
// an unknown key or a value of the wrong shape fails the load with a message instead of throwing
// or being silently ignored.
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Scene/Color.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/Scene/Rect.h"

namespace Engine::UI {

using Scene::Color;
using Scene::Rect;
using Scene::Vector2;

class PropertyReader {
  public:
    PropertyReader(const nlohmann::json& properties, Scene::LoadContext& ctx, std::string_view component);

    // Fails on any key not in `known`; returns false when it did.
    bool OnlyKeys(std::initializer_list<std::string_view> known);

    bool Has(std::string_view key) const;
    void Read(std::string_view key, bool& out);
    void Read(std::string_view key, int& out);
    void Read(std::string_view key, float& out);
    void Read(std::string_view key, std::string& out);
    void Read(std::string_view key, Vector2& out); // [x, y]
    void Read(std::string_view key, Color& out);   // [r, g, b(, a)] in 0..1, or "#rrggbb(aa)" / a name
    void ReadPadding(std::string_view key, float (&out)[4]); // [left, right, top, bottom] or one number
    // An object of the template by path, relative to the template's root.
    Scene::GameObject* ReadObject(std::string_view key);

    void Fail(const std::string& message);
    Scene::LoadContext& Context() { return m_ctx; }

  private:
    const nlohmann::json* Get(std::string_view key) const;

    const nlohmann::json& m_props;
    Scene::LoadContext& m_ctx;
    std::string m_component;
};

} // namespace Engine::UI
