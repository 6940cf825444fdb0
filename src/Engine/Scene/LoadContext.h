// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a component sees while it reads its template properties: the template's root (paths to
// other objects are relative to it), its own object, and a way to report bad data.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Scene/GameObject.h"

namespace Engine::Scene {

class LoadContext {
  public:
    LoadContext(GameObject& root, std::string_view source) : m_root(root), m_source(source) {}

    GameObject& Root() const { return m_root; }
    GameObject& Object() const { return *m_object; }
    std::string_view Source() const { return m_source; }

    // "" is the root; "Panel/Title" a descendant. nullptr (and a failure) when missing.
    GameObject* RequireObject(std::string_view path);
    // nullptr, without failing, when missing.
    GameObject* FindObject(std::string_view path) const { return m_root.Find(path); }
    template <class T> T* RequireComponent(std::string_view path) {
        GameObject* o = RequireObject(path);
        if (!o) return nullptr;
        T* c = o->GetComponent<T>();
        if (!c) Fail("no such component on '" + std::string(path) + "'");
        return c;
    }

    // References to other objects in a component's properties: the path string at `key`, resolved
    // as above. An absent key leaves `out` as it is.
    void ReadObject(const nlohmann::json& properties, const char* key, GameObject*& out) {
        if (std::string path; ReadString(properties, key, path)) out = RequireObject(path);
    }
    template <class T> void ReadComponent(const nlohmann::json& properties, const char* key, T*& out) {
        if (std::string path; ReadString(properties, key, path)) out = RequireComponent<T>(path);
    }
    // The string at `key`: false when absent, and when not a string, which fails the load.
    bool ReadString(const nlohmann::json& properties, const char* key, std::string& out);

    // The first failure wins; the load then reports it with the object's path.
    void Fail(std::string message);
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }

    void SetObject(GameObject& object) { m_object = &object; }

  private:
    GameObject& m_root;
    GameObject* m_object = &m_root;
    std::string_view m_source;
    std::string m_error;
};

} // namespace Engine::Scene
