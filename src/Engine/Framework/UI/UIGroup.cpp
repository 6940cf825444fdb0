// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/UI/UIGroup.h"

#include <algorithm>

#include "Engine/Framework/UI/UIForm.h"
#include "Engine/Framework/UI/UIFormLogic.h"
#include "Engine/Framework/UI/UIGroupHelperBase.h"

namespace Engine::Framework::UI {

// Keeps the open forms of one group in a list, top form at the front, and turns that order into
// callbacks on the forms' logic. Adding, removing and refocusing change the list but don't tell
// the other forms, so the caller has to run Refresh afterwards; SetDepth and SetPause run it
// themselves. Refresh walks the list from the top and calls a form only where its stored state
// differs from the new one.
UIGroup::UIGroup(std::string name, int depth, ::Engine::Scene::GameObject& object, UIGroupHelperBase& helper)
    : m_name(std::move(name)), m_depth(depth), m_object(&object), m_helper(&helper) {
    m_helper->SetDepth(depth);
}

void UIGroup::SetDepth(int depth) {
    if (m_depth == depth) return;
    m_depth = depth;
    m_helper->SetDepth(depth);
    Refresh();
}

void UIGroup::SetPause(bool pause) {
    if (m_pause == pause) return;
    m_pause = pause;
    Refresh();
}

UIForm* UIGroup::GetUIForm(int serialId) const {
    for (UIForm* f : m_forms)
        if (f->SerialId() == serialId) return f;
    return nullptr;
}

// With several open forms of one address, the one nearest the top is returned.
UIForm* UIGroup::GetUIForm(const std::string& uiFormAssetName) const {
    for (UIForm* f : m_forms)
        if (f->UIFormAssetName() == uiFormAssetName) return f;
    return nullptr;
}

std::vector<UIForm*> UIGroup::GetUIForms(const std::string& uiFormAssetName) const {
    std::vector<UIForm*> out;
    for (UIForm* f : m_forms)
        if (f->UIFormAssetName() == uiFormAssetName) out.push_back(f);
    return out;
}

// The form starts as covered and paused, so the next Refresh sees a difference and calls OnResume
// and OnReveal if the form is on top of a running group.
void UIGroup::AddUIForm(UIForm& form) {
    form.m_paused = true;
    form.m_covered = true;
    m_forms.insert(m_forms.begin(), &form);
}

// A form leaving the group is first covered and paused, so its logic always sees the pairs
// OnReveal/OnCover and OnResume/OnPause balanced.
void UIGroup::RemoveUIForm(UIForm& form) {
    auto it = std::find(m_forms.begin(), m_forms.end(), &form);
    if (it == m_forms.end()) return;
    if (!form.m_covered) {
        form.m_covered = true;
        form.m_logic->OnCover();
    }
    if (!form.m_paused) {
        form.m_paused = true;
        form.m_logic->OnPause();
    }
    // The form may have been removed by its own callbacks meanwhile.
    it = std::find(m_forms.begin(), m_forms.end(), &form);
    if (it != m_forms.end()) m_forms.erase(it);
    form.m_depthInGroup = 0;
}

void UIGroup::RefocusUIForm(UIForm& form) {
    auto it = std::find(m_forms.begin(), m_forms.end(), &form);
    if (it == m_forms.end()) return;
    m_forms.erase(it);
    m_forms.insert(m_forms.begin(), &form);
}

// For forms A, B, C from the top, all new, where B pauses those it covers: A gets place 3,
// OnResume and OnReveal; B gets place 2 and OnResume but stays covered; C gets place 1 and stays
// covered and paused.
void UIGroup::Refresh() {
    // Callbacks may open or close forms of this group; work on a copy and skip forms gone since.
    const std::vector<UIForm*> forms = m_forms;
    bool pause = m_pause;
    bool cover = false;
    int depth = static_cast<int>(forms.size());
    for (UIForm* form : forms) {
        if (std::find(m_forms.begin(), m_forms.end(), form) == m_forms.end()) continue;
        const int place = depth--;
        form->m_depthInGroup = place;
        if (form->m_givenGroupDepth != m_depth || form->m_givenDepth != place) {
            // State is stored before each callback, so a Refresh started from inside one doesn't
            // tell the form the same thing twice.
            form->m_givenGroupDepth = m_depth;
            form->m_givenDepth = place;
            form->m_logic->OnDepthChanged(m_depth, place);
        }
        if (pause) {
            if (!form->m_covered) {
                form->m_covered = true;
                form->m_logic->OnCover();
            }
            if (!form->m_paused) {
                form->m_paused = true;
                form->m_logic->OnPause();
            }
            continue;
        }
        if (form->m_paused) {
            form->m_paused = false;
            form->m_logic->OnResume();
        }
        // Set after the form's own resume, so it pauses only the forms below it.
        if (form->m_pauseCovered) pause = true;
        if (cover) {
            if (!form->m_covered) {
                form->m_covered = true;
                form->m_logic->OnCover();
            }
        } else {
            if (form->m_covered) {
                form->m_covered = false;
                form->m_logic->OnReveal();
            }
            cover = true;
        }
    }
}

} // namespace Engine::Framework::UI
