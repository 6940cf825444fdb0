// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Scene/JsonValues.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace Engine::Scene {

namespace {
// Turns JSON values into ints, floats, bools, colors and vectors, checking type and range before
// any narrowing cast. Float readers share one helper, which rejects non-finite numbers and
// magnitudes above 1e30, well inside float range. Outputs are written only once the whole value
// has passed, so a failed read leaves the caller's value intact.
bool Finite(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e30) return false;
    out = static_cast<float>(d);
    return true;
}
} // namespace

bool ReadInt(const nlohmann::json& object, const char* key, int& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    // Unsigned comes first because is_number_integer is true for it too: 18446744073709551615 read
    // as int64 would turn into -1 and pass. 3000000000 fails here, above 2147483647.
    if (it->is_number_unsigned()) {
        const auto u = it->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT32_MAX)) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (!it->is_number_integer()) return false;
    const auto i = it->get<std::int64_t>();
    if (i < INT32_MIN || i > INT32_MAX) return false;
    out = static_cast<int>(i);
    return true;
}

bool ReadFloat(const nlohmann::json& object, const char* key, float& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    return Finite(*it, out);
}

bool ReadBool(const nlohmann::json& object, const char* key, bool& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool ReadColor(const nlohmann::json& value, Color& out) {
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
    // Alpha stays 1 when only three numbers are given: [0.2, 0.4, 0.6] gives (0.2, 0.4, 0.6, 1).
    float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i)
        if (!Finite(value[i], c[i])) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

bool ReadVector2(const nlohmann::json& value, Vector2& out) {
    if (!value.is_array() || value.size() != 2) return false;
    Vector2 v;
    if (!Finite(value[0], v.x) || !Finite(value[1], v.y)) return false;
    out = v;
    return true;
}

bool ReadPoints(const nlohmann::json& value, std::vector<Vector2>& out) {
    if (!value.is_array()) return false;
    // Collected aside so that one bad point discards the whole list; an empty array succeeds and
    // empties `out`.
    std::vector<Vector2> points;
    for (const auto& p : value) {
        Vector2 v;
        if (!ReadVector2(p, v)) return false;
        points.push_back(v);
    }
    out = std::move(points);
    return true;
}

} // namespace Engine::Scene
