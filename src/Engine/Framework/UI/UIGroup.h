// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A named group of open forms with a depth. Forms are kept top first; the group works out which
// are covered or paused and each form's place, and tells the forms whenever that changes.
#include <string>
#include <vector>

namespace Engine::Scene {
class GameObject;
}

namespace Engine::Framework::UI {

class UIForm;
class UIGroupHelperBase;

class UIGroup {
  public:
    UIGroup(std::string name, int depth, ::Engine::Scene::GameObject& object, UIGroupHelperBase& helper);

    const std::string& Name() const { return m_name; }
    int Depth() const { return m_depth; }
    void SetDepth(int depth);
    // A paused group pauses and covers all its forms.
    bool Pause() const { return m_pause; }
    void SetPause(bool pause);
    // A modal group's top form takes every press: while the group holds a form, the pointer
    // reaches only that form and what is drawn above it; whatever lies below stays drawn but
    // deaf. A form whose logic gives up the pointer (one fading out) passes it to the next.
    bool Modal() const { return m_modal; }
    void SetModal(bool modal) { m_modal = modal; }

    int UIFormCount() const { return static_cast<int>(m_forms.size()); }
    // The top form, or nullptr when the group is empty.
    UIForm* CurrentUIForm() const { return m_forms.empty() ? nullptr : m_forms.front(); }
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(const std::string& uiFormAssetName) const;
    std::vector<UIForm*> GetUIForms(const std::string& uiFormAssetName) const;
    // Top first.
    const std::vector<UIForm*>& GetAllUIForms() const { return m_forms; }

    ::Engine::Scene::GameObject& Object() const { return *m_object; }
    UIGroupHelperBase& Helper() const { return *m_helper; }

  private:
    friend class UIComponent;
    void AddUIForm(UIForm& form);
    void RemoveUIForm(UIForm& form);
    void RefocusUIForm(UIForm& form);
    void Refresh();

    std::string m_name;
    int m_depth;
    bool m_pause = false;
    bool m_modal = false;
    std::vector<UIForm*> m_forms;
    ::Engine::Scene::GameObject* m_object;
    UIGroupHelperBase* m_helper;
};

} // namespace Engine::Framework::UI
