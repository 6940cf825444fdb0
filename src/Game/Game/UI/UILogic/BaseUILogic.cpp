// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UILogic/BaseUILogic.h"

#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Base/GameEntry.h"
#include "Game/Extension/SoundUtility.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {
namespace {

// Gives forms their common life cycle: OnInit secures the needed components, OnOpen restores a
// usable state, and closing fades the form before asking the UI service to close it. The canvas
// group and m_fading carry the state between these steps, so each opening must undo what the last
// fade left. Sorting is kept relative to the order the layout gave the form's canvas.
Engine::Scene::GameObject* FindDeep(Engine::Scene::GameObject& root, const char* name) {
    for (const auto& child : root.Children()) {
        if (child->Name() == name) return child.get();
        if (auto* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

template <class T> T& GetOrAdd(Engine::Scene::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}

} // namespace

int BaseUILogic::SortingOrderFor(int uiGroupDepth, int depthInUIGroup, int originalDepth) {
    // Group 2, place 3 and layout order 5 give 20000 + 300 + 5 = 20305. Places stay inside their
    // group's range while place and layout order together add less than 10000.
    return uiGroupDepth * 10000 + depthInUIGroup * DepthFactor + originalDepth;
}

Engine::Scene::GameObject* BaseUILogic::FindNode(const char* name) const {
    // The search goes depth first in child order and does not test the form's own object, so with
    // duplicate names the first in that order wins.
    return Object() ? FindDeep(*Object(), name) : nullptr;
}

int BaseUILogic::Depth() const {
    return m_CachedCanvas ? m_CachedCanvas->sortingOrder : 0;
}

void BaseUILogic::OnInit(const UserData& userData) {
    UIFormLogic::OnInit(userData);
    Engine::Scene::GameObject& self = *Object();
    m_CachedCanvas = &GetOrAdd<Engine::UI::Canvas>(self);
    m_CachedCanvas->overrideSorting = true;
    // Must be read before OnDepthChanged moves the canvas, or later orders would build on an
    // already shifted value.
    m_OriginalDepth = m_CachedCanvas->sortingOrder;
    m_CanvasGroup = &GetOrAdd<Engine::UI::CanvasGroup>(self);
    GetOrAdd<Engine::UI::RectTransform>(self).Stretch();
    GetOrAdd<Engine::UI::GraphicRaycaster>(self);
    Engine::Scene::GameObject* first = self.Child(0);
    Engine::Scene::GameObject* exit = first ? first->FindChild("Exit") : nullptr;
    if (auto* button = exit ? exit->GetComponent<Engine::UI::Button>() : nullptr)
        button->onClick.AddListener([this] { Close(); });
}

void BaseUILogic::OnRecycle() {
    UIFormLogic::OnRecycle();
}

void BaseUILogic::OnOpen(const UserData& userData) {
    UIFormLogic::OnOpen(userData);
    m_fading = false;
    if (m_CanvasGroup) {
        // A faded close leaves the group at alpha 0 and not interactable; without this a reused
        // form would open invisible and deaf to presses.
        m_CanvasGroup->SetAlpha(1.0f);
        m_CanvasGroup->interactable = true;
    }
}

void BaseUILogic::OnClose(bool isShutdown, const UserData& userData) {
    // Ends a fade still running, so its CloseNow cannot hit a later opening of the same form.
    StopAllRoutines();
    m_fading = false;
    UIFormLogic::OnClose(isShutdown, userData);
}

void BaseUILogic::OnPause() {
    UIFormLogic::OnPause();
}

void BaseUILogic::OnResume() {
    UIFormLogic::OnResume();
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1.0f);
}

void BaseUILogic::OnCover() {
    UIFormLogic::OnCover();
}
void BaseUILogic::OnReveal() {
    UIFormLogic::OnReveal();
}
void BaseUILogic::OnRefocus(const UserData& userData) {
    UIFormLogic::OnRefocus(userData);
}

void BaseUILogic::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
}

// Every canvas of the form moves by the same amount, so nested canvases keep their distance
// to the form's own canvas.
void BaseUILogic::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    const int old = Depth();
    UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // Going from 5 to 20305 adds 20300, so a nested canvas at 7 lands on 20307. The next move is
    // measured from the current order, not from the layout's.
    const int delta = SortingOrderFor(uiGroupDepth, depthInUIGroup, m_OriginalDepth) - old;
    Object()->GetComponentsInChildren(m_CachedCanvasContainer, true);
    for (Engine::UI::Canvas* canvas : m_CachedCanvasContainer)
        canvas->sortingOrder += delta;
    m_CachedCanvasContainer.clear();
}

void BaseUILogic::Close() {
    Close(false);
}

void BaseUILogic::Back() {
    Close();
}

void BaseUILogic::Close(bool ignoreFade) {
    // A repeated request drops the running fade and starts one anew, so two fades never compete;
    // other routines of the form stop as well.
    StopAllRoutines();
    // An inactive form has nothing visible to fade, and without a canvas group there is no opacity
    // to change, so both close at once.
    if (ignoreFade || !Object() || !Object()->ActiveInHierarchy() || !m_CanvasGroup) {
        CloseNow();
        return;
    }
    m_fading = true;
    m_CanvasGroup->interactable = false;
    StartRoutine(CloseCo(FadeTime));
}

Engine::Scene::Routine BaseUILogic::CloseCo(float duration) {
    co_await Extension::UIExtension::FadeToAlpha(*m_CanvasGroup, 0.0f, duration);
    CloseNow();
}

void BaseUILogic::CloseNow() {
    m_fading = false;
    if (Available() && Base::GameEntry::UI) Base::GameEntry::UI->CloseUIForm(this);
}

void BaseUILogic::PlayUISound(int uiSoundId) {
    Extension::SoundUtility::Play(static_cast<Extension::UISoundId>(uiSoundId));
}

} // namespace Game::UI
