// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every form's logic: the component that the form service puts on a form's object when
// the form is first opened, and whose callbacks it calls through the form's life:
//   OnInit(userData)            once per form object, before its first OnOpen
//   OnOpen(userData)            every opening (a reused object too), the object already shown
//   OnResume / OnPause          right after OnOpen, and when a form above pauses those it covers
//   OnReveal / OnCover          when the form becomes / stops being the top of its group
//   OnRefocus(userData)         when the form is asked to the top again
//   OnUpdate(elapse, real)      every frame while open and not paused
//   OnDepthChanged(g, d)        whenever its group depth or its place d (1 = bottom) changes
//   OnClose(isShutdown, data)   every closing; the object is hidden right after
//   OnRecycle()                 when the service finally releases the object
// Forms are reused, never copied, so a form's logic is not cloned with its object.
#include <memory>
#include <string>

#include "Engine/Framework/UserData.h"
#include "Engine/Scene/Component.h"

namespace Engine::Framework::UI {

class UIForm;

class UIFormLogic : public ::Engine::Scene::Component {
  public:
    UIFormLogic() = default;
    ~UIFormLogic() override = default;

    UIForm* GetUIForm() const { return m_uiForm; }
    const std::string& Name() const;
    // Open (between OnOpen and OnClose).
    bool Available() const { return m_available; }
    bool Visible() const { return m_available && m_visible; }
    void SetVisible(bool visible);

    virtual void OnInit(const UserData& userData);
    virtual void OnRecycle();
    virtual void OnOpen(const UserData& userData);
    virtual void OnClose(bool isShutdown, const UserData& userData);
    virtual void OnPause();
    virtual void OnResume();
    virtual void OnCover();
    virtual void OnReveal();
    virtual void OnRefocus(const UserData& userData);
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
    virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);
    // Whether the form still answers the pointer as the top form of a modal group; false lets
    // the form below it answer (a form on its way out).
    virtual bool HoldsPointer() const { return true; }
    // Shows or hides the form's object; SetVisible goes through here.
    virtual void InternalSetVisible(bool visible);

    std::unique_ptr<::Engine::Scene::Component> Clone() const override { return nullptr; }

  private:
    friend class UIComponent;
    UIForm* m_uiForm = nullptr;
    bool m_available = false;
    bool m_visible = false;
};

} // namespace Engine::Framework::UI
