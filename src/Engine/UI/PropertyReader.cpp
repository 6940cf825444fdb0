// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/PropertyReader.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Engine/UI/Text/RichText.h"

namespace Engine::UI {

// Checks JSON properties by type and range before handing them to a component, and reports
// problems to the load context under the component's name. Each reader looks its key up through
// Get and leaves the output alone when the key is absent, so defaults set beforehand survive.
// Callers can run OnlyKeys first to catch misspelt keys. The JSON and the context are held by
// reference and must outlive the reader.
PropertyReader::PropertyReader(const nlohmann::json& properties, Scene::LoadContext& ctx,
                               std::string_view component)
    : m_props(properties), m_ctx(ctx), m_component(component) {
    // Null counts as having no properties.
    if (!m_props.is_null() && !m_props.is_object()) Fail("properties must be an object");
}

void PropertyReader::Fail(const std::string& message) {
    m_ctx.Fail(m_component + ": " + message);
}

const nlohmann::json* PropertyReader::Get(std::string_view key) const {
    if (!m_props.is_object()) return nullptr;
    auto it = m_props.find(key);
    // The pointer leads into the JSON itself. A key holding an explicit null still counts as
    // present, so Has is true and the typed readers reject it.
    return it == m_props.end() ? nullptr : &*it;
}

bool PropertyReader::Has(std::string_view key) const {
    return Get(key) != nullptr;
}

bool PropertyReader::OnlyKeys(std::initializer_list<std::string_view> known) {
    // A value that is neither null nor an object was already reported by the constructor, so this
    // returns false without a second message.
    if (!m_props.is_object()) return !m_props.is_null() ? false : true;
    for (auto it = m_props.begin(); it != m_props.end(); ++it) {
        const std::string& k = it.key();
        // Keys beginning with "//" are let through, which leaves room for notes in the template.
        if (k.rfind("//", 0) == 0) continue;
        bool found = false;
        for (std::string_view n : known)
            found = found || n == k;
        if (!found) {
            Fail("unknown property '" + k + "'");
            return false;
        }
    }
    return true;
}

void PropertyReader::Read(std::string_view key, bool& out) {
    if (const auto* v = Get(key)) {
        if (v->is_boolean())
            out = v->get<bool>();
        else
            Fail(std::string(key) + " must be true or false");
    }
}

void PropertyReader::Read(std::string_view key, int& out) {
    if (const auto* v = Get(key)) {
        // 5.0 is refused, since JSON stores it as a floating-point number. The limits keep the
        // cast within a 32-bit int.
        if (v->is_number_integer() && v->get<long long>() >= -1000000000 && v->get<long long>() <= 1000000000)
            out = static_cast<int>(v->get<long long>());
        else
            Fail(std::string(key) + " must be an integer");
    }
}

void PropertyReader::Read(std::string_view key, float& out) {
    if (const auto* v = Get(key)) {
        // NAN stands for a wrong type, so the finite test below rejects both cases in one branch.
        const double d = v->is_number() ? v->get<double>() : NAN;
        if (std::isfinite(d) && std::fabs(d) < 1e7)
            out = static_cast<float>(d);
        else
            Fail(std::string(key) + " must be a number");
    }
}

void PropertyReader::Read(std::string_view key, std::string& out) {
    if (const auto* v = Get(key)) {
        if (v->is_string())
            out = v->get<std::string>();
        else
            Fail(std::string(key) + " must be a string");
    }
}

void PropertyReader::Read(std::string_view key, Vector2& out) {
    const auto* v = Get(key);
    if (!v) return;
    // The type and size tests come before the elements are read, because get would throw on a
    // non-number.
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
        Fail(std::string(key) + " must be [x, y]");
        return;
    }
    const double x = (*v)[0].get<double>(), y = (*v)[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e7 || std::fabs(y) > 1e7) {
        Fail(std::string(key) + " out of range");
        return;
    }
    out = {static_cast<float>(x), static_cast<float>(y)};
}

void PropertyReader::Read(std::string_view key, Color& out) {
    const auto* v = Get(key);
    if (!v) return;
    if (v->is_string()) {
        if (!Text::RichText::ParseColor(v->get<std::string>(), out)) Fail(std::string(key) + ": bad colour");
        return;
    }
    if (!v->is_array() || v->size() < 3 || v->size() > 4) {
        Fail(std::string(key) + " must be [r, g, b] or [r, g, b, a]");
        return;
    }
    // Alpha stays 1 when only three channels are given.
    float ch[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_number()) {
            Fail(std::string(key) + " must hold numbers");
            return;
        }
        const double d = (*v)[i].get<double>();
        // Channels are clamped, not refused: [2, 0.5, -1] becomes 1, 0.5, 0 with alpha 1.
        ch[i] = std::isfinite(d) ? static_cast<float>(d < 0 ? 0 : d > 1 ? 1 : d) : 0.0f;
    }
    // Assigned only after every channel has been checked, so a bad array leaves the colour as it
    // was.
    out = {ch[0], ch[1], ch[2], ch[3]};
}

void PropertyReader::ReadPadding(std::string_view key, float (&out)[4]) {
    const auto* v = Get(key);
    if (!v) return;
    if (v->is_number()) {
        float f = 0;
        // Goes through the float reader to get its range check; the one number then applies to all
        // four sides.
        Read(key, f);
        for (float& o : out)
            o = f;
        return;
    }
    if (!v->is_array() || v->size() != 4) {
        Fail(std::string(key) + " must be a number or [left, right, top, bottom]");
        return;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const double d = (*v)[i].is_number() ? (*v)[i].get<double>() : NAN;
        if (!std::isfinite(d) || std::fabs(d) > 1e7) {
            Fail(std::string(key) + " must hold numbers");
            return;
        }
        out[i] = static_cast<float>(d);
    }
}

Scene::GameObject* PropertyReader::ReadObject(std::string_view key) {
    std::string path;
    Read(key, path);
    // An absent key is no failure and gives null, so the reference is optional; a key that is
    // present is resolved by the context.
    if (!Has(key)) return nullptr;
    return m_ctx.RequireObject(path);
}

} // namespace Engine::UI
