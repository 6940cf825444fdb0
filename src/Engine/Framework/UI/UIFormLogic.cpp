// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/UI/UIFormLogic.h"

#include "Engine/Scene/GameObject.h"

namespace Engine::Framework::UI {

namespace {
const std::string NoName;
}

const std::string& UIFormLogic::Name() const {
    return Object() ? Object()->Name() : NoName;
}

void UIFormLogic::SetVisible(bool visible) {
    if (!m_available || m_visible == visible) return;
    m_visible = visible;
    InternalSetVisible(visible);
}

void UIFormLogic::InternalSetVisible(bool visible) {
    if (Object()) Object()->SetActive(visible);
}

void UIFormLogic::OnInit(const UserData&) {}
void UIFormLogic::OnRecycle() {}

// The service shows the object before OnOpen and hides it after OnClose, so a form whose
// override forgets the base call still appears and disappears.
void UIFormLogic::OnOpen(const UserData&) {}
void UIFormLogic::OnClose(bool, const UserData&) {}

void UIFormLogic::OnPause() {}
void UIFormLogic::OnResume() {}
void UIFormLogic::OnCover() {}
void UIFormLogic::OnReveal() {}
void UIFormLogic::OnRefocus(const UserData&) {}
void UIFormLogic::OnUpdate(float, float) {}
void UIFormLogic::OnDepthChanged(int, int) {}

} // namespace Engine::Framework::UI
