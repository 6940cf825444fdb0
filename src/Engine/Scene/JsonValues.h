// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readers for the value shapes that scene components (sprites, cameras, colliders) take from
// template files.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "Engine/Scene/Color.h"
#include "Engine/Scene/Vector.h"

namespace Engine::Scene {

// Optional members of an object: absent leaves `out` as it is and succeeds; a value of the wrong
// shape, a fraction for an int, or a number outside the type's range fails (never a cast of an
// out-of-range number, which C++ leaves undefined).
bool ReadInt(const nlohmann::json& object, const char* key, int& out);
bool ReadFloat(const nlohmann::json& object, const char* key, float& out);
bool ReadBool(const nlohmann::json& object, const char* key, bool& out);

// [r, g, b] or [r, g, b, a], each 0..1. False (and `out` untouched) on any other shape.
bool ReadColor(const nlohmann::json& value, Color& out);
// [x, y] of finite numbers.
bool ReadVector2(const nlohmann::json& value, Vector2& out);
// [[x, y], ...].
bool ReadPoints(const nlohmann::json& value, std::vector<Vector2>& out);

} // namespace Engine::Scene
