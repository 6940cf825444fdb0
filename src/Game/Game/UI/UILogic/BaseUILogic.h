// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The behaviour every form of the game shares: its own canvas, sorted by the form's group and its
// place in the group; a full-screen rectangle; an opacity group faded out over FadeTime when the
// form closes; and an optional "Exit" button under the layout's first child that closes the form
// through the virtual Close(), so a form that must confirm first can override it.
//
// While a form fades out its opacity group stops taking presses: one opening never runs a
// button's action twice.
#include <vector>

#include "Engine/Framework/UI/UIFormLogic.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Routine.h"

namespace Engine::UI {
class Canvas;
class CanvasGroup;
class Selectable;
} // namespace Engine::UI

namespace Game::UI {

class BaseUILogic : public Engine::Framework::UI::UIFormLogic {
  public:
    using UserData = Engine::Framework::UserData;

    static constexpr int DepthFactor = 100;

    void OnInit(const UserData& userData) override;
    void OnRecycle() override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnPause() override;
    void OnResume() override;
    void OnCover() override;
    void OnReveal() override;
    void OnRefocus(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    // The close request of the form: fades out, then closes.
    virtual void Close();
    // The back key's answer while the form is the top pop-up: whatever the form's own close
    // button does (by default Close(), so a form that asks before closing asks here too).
    virtual void Back();
    // A form fading out leaves the pointer to the pop-up below it.
    bool HoldsPointer() const override { return !m_fading; }
    void Close(bool ignoreFade);
    void PlayUISound(int uiSoundId);
    // The control the keyboard's focus lands on when the form comes on top (none: no focus
    // until Tab or an arrow key gives one).
    virtual Engine::UI::Selectable* PreferredControl() const { return nullptr; }

    int OriginalDepth() const { return m_OriginalDepth; }
    int Depth() const;
    bool Fading() const { return m_fading; }
    Engine::UI::CanvasGroup* CanvasGroup() const { return m_CanvasGroup; }

    // Where the form's own canvas ends up: the group's step, the place's step and the layout's own order.
    static int SortingOrderFor(int uiGroupDepth, int depthInUIGroup, int originalDepth);

  protected:
    // The first descendant of the form's object with this name carrying a T, or nullptr.
    template <class T> T* FindField(const char* name) const;
    Engine::Scene::GameObject* FindNode(const char* name) const;

  private:
    static constexpr float FadeTime = 0.3f;

    Engine::Scene::Routine CloseCo(float duration);
    void CloseNow();

    Engine::UI::Canvas* m_CachedCanvas = nullptr;
    Engine::UI::CanvasGroup* m_CanvasGroup = nullptr;
    std::vector<Engine::UI::Canvas*> m_CachedCanvasContainer;
    int m_OriginalDepth = 0;
    bool m_fading = false;
};

template <class T> T* BaseUILogic::FindField(const char* name) const {
    Engine::Scene::GameObject* node = FindNode(name);
    return node ? node->GetComponent<T>() : nullptr;
}

} // namespace Game::UI
