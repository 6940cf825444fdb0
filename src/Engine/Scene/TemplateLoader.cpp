// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Scene/TemplateLoader.h"

#include <cmath>
#include <exception>
#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Scene/LoadContext.h"

namespace Engine::Scene {

namespace {

using nlohmann::json;

// Loads an object tree from JSON in two passes. Builder first checks the nodes recursively,
// creating objects and components and queuing each component that has properties; Parse then walks
// that queue and calls Load, when paths to any object in the tree can be resolved. Queue entries
// point into both the JSON document and the tree, so both must outlive the second pass. The first
// error ends the load and drops the partial tree.
struct PendingLoad {
    Component* component;
    GameObject* object;
    const json* properties;
    std::string where;
};

// Builds the tree and collects the components' property reads for the second pass.
class Builder {
  public:
    Builder(const ComponentFactory& factory) : m_factory(factory) {}

    std::unique_ptr<GameObject> Node(const json& node, const std::string& where, int depth) {
        // The root has depth 0, so 64 is still accepted and 65 fails. The limit bounds this
        // function's own recursion.
        if (depth > TemplateLoader::MaxDepth)
            return Fail(where, "nesting deeper than " + std::to_string(TemplateLoader::MaxDepth));
        if (!node.is_object()) return Fail(where, "an object node must be a JSON object");
        for (const auto& [key, value] : node.items()) {
            (void)value;
            // rfind from position 0 can match only at the start, so this is a prefix test.
            if (key.rfind("//", 0) == 0) continue;
            if (key != "name" && key != "active" && key != "position" && key != "scale" &&
                key != "components" && key != "children")
                return Fail(where, "unknown key '" + key + "'");
        }
        auto name = node.find("name");
        if (name == node.end() || !name->is_string()) return Fail(where, "\"name\" must be a string");
        auto object = GameObject::Create(name->get<std::string>());
        // Errors found before the name is known use the parent's path; from here on they use the
        // node's own, such as "Cabinet/Door" for a child Door of the root Cabinet.
        const std::string here = where.empty() ? object->Name() : where + "/" + object->Name();
        if (!Flags(node, *object, here)) return nullptr;
        // Components come before children, so the queue holds a parent's components ahead of those
        // of its descendants.
        if (!Components(node, *object, here)) return nullptr;
        if (auto children = node.find("children"); children != node.end()) {
            if (!children->is_array()) return Fail(here, "\"children\" must be an array");
            for (const json& child : *children) {
                auto built = Node(child, here, depth + 1);
                if (!built) return nullptr;
                object->AddChild(std::move(built));
            }
        }
        return object;
    }

    std::vector<PendingLoad> pending;
    std::string error;

  private:
    std::unique_ptr<GameObject> Fail(const std::string& where, const std::string& message) {
        if (error.empty()) error = (where.empty() ? std::string("root") : where) + ": " + message;
        return nullptr;
    }

    bool Flags(const json& node, GameObject& object, const std::string& here) {
        if (auto active = node.find("active"); active != node.end()) {
            // The comma operator records the error, discards the null pointer Fail returns, and
            // yields false.
            if (!active->is_boolean()) return Fail(here, "\"active\" must be true or false"), false;
            object.SetActive(active->get<bool>());
        }
        Vector3 v;
        if (auto p = node.find("position"); p != node.end()) {
            if (!ReadVector(*p, v, 0.0f))
                return Fail(here, "\"position\" must be 2 or 3 finite numbers"), false;
            object.SetLocalPosition(v);
        }
        if (auto s = node.find("scale"); s != node.end()) {
            if (!ReadVector(*s, v, 1.0f)) return Fail(here, "\"scale\" must be 2 or 3 finite numbers"), false;
            object.SetLocalScale(v);
        }
        return true;
    }

    // `defaultZ` fills in a missing third number: position [2, 3] becomes (2, 3, 0), while scale
    // [2, 3] becomes (2, 3, 1), leaving depth unscaled. `out` is assigned only after every element
    // passes.
    static bool ReadVector(const json& a, Vector3& out, float defaultZ) {
        if (!a.is_array() || a.size() < 2 || a.size() > 3) return false;
        float c[3] = {0.0f, 0.0f, defaultZ};
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!a[i].is_number()) return false;
            const double d = a[i].get<double>();
            // Keeps the value well within float range, so the cast below is defined.
            if (!std::isfinite(d) || std::fabs(d) > 1e30) return false;
            c[i] = static_cast<float>(d);
        }
        out = {c[0], c[1], c[2]};
        return true;
    }

    bool Components(const json& node, GameObject& object, const std::string& here) {
        auto list = node.find("components");
        if (list == node.end()) return true;
        if (!list->is_array()) return Fail(here, "\"components\" must be an array"), false;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const json& entry = (*list)[i];
            const std::string where = here + ": components[" + std::to_string(i) + "]";
            if (!entry.is_object()) return Fail(where, "a component must be a JSON object"), false;
            auto type = entry.find("type");
            if (type == entry.end() || !type->is_string())
                return Fail(where, "\"type\" must be a string"), false;
            auto component = m_factory.Create(type->get<std::string>());
            if (!component)
                return Fail(where, "unknown component type '" + type->get<std::string>() + "'"), false;
            if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
                if (!enabled->is_boolean()) return Fail(where, "\"enabled\" must be true or false"), false;
                component->SetEnabled(enabled->get<bool>());
            }
            // Stays null without a "properties" key; such a component is attached but its Load is
            // not called.
            const json* properties = nullptr;
            if (auto p = entry.find("properties"); p != entry.end()) {
                if (!p->is_object()) return Fail(where, "\"properties\" must be an object"), false;
                properties = &*p;
            }
            // The reference is taken from AddComponent because `component` has been moved from by
            // then.
            Component& added = object.AddComponent(std::move(component));
            if (properties) pending.push_back({&added, &object, properties, where});
        }
        return true;
    }

    const ComponentFactory& m_factory;
};

} // namespace

TemplateResult TemplateLoader::Parse(std::string_view text, std::string_view source) const {
    const std::string prefix = std::string(source) + ": ";
    json document;
    try {
        document = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        return TemplateResult::Fail(prefix + "not valid JSON: " + e.what());
    }
    Builder builder(m_factory);
    auto root = builder.Node(document, "", 0);
    if (!root) return TemplateResult::Fail(prefix + builder.error);

    LoadContext ctx(*root, source);
    for (const PendingLoad& p : builder.pending) {
        // Must precede Load, so that Object() names the owner of the component being read.
        ctx.SetObject(*p.object);
        try {
            p.component->Load(*p.properties, ctx);
        } catch (const std::exception& e) {
            ctx.Fail(std::string("bad properties: ") + e.what());
        }
        // Checked after each component, so the error is tied to the right entry, as in "template:
        // Cabinet: components[0]: ...".
        if (ctx.Failed()) return TemplateResult::Fail(prefix + p.where + ": " + ctx.Error());
    }
    return {std::move(root), {}};
}

TemplateResult TemplateLoader::LoadFile(const std::string& path) const {
    // Binary mode keeps the byte count from tellg equal to what read delivers, with no newline
    // translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return TemplateResult::Fail(path + ": cannot open the file");
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, so the sign is tested before the cast to an unsigned type. The
    // limit is 16 * 1048576 = 16777216 bytes, checked before the buffer is allocated.
    if (size < 0 || static_cast<std::size_t>(size) > MaxFileBytes)
        return TemplateResult::Fail(path + ": the file is too large");
    in.seekg(0, std::ios::beg);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), size)) return TemplateResult::Fail(path + ": cannot read the file");
    // An empty file gets this far and is then rejected by Parse as invalid JSON.
    return Parse(text, path);
}

} // namespace Engine::Scene
