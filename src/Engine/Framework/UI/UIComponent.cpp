// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/UI/UIComponent.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Framework/Resource/TemplateAsset.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace Engine::Framework::UI {

// Opens, reuses and closes UI forms arranged in named groups. OpenUIForm gives each request a
// serial id and either takes a closed form from the pool or loads the template, which OnLoaded
// turns into a form through CreateForm; both ways end in InternalOpen. Closing deactivates a form
// but keeps it in m_forms for reuse until Shutdown. A request is in m_loading while it waits;
// closing it then moves its id to m_dropped, so that the late result is thrown away. Form hooks
// may open or close other forms, so loops run over copies and check each form again.
UIComponent::UIComponent(::Engine::Scene::World& world, Resource::ResourceComponent& resource)
    : m_world(world), m_resource(resource), m_decoder(Resource::DecodeTemplate),
      m_alive(std::make_shared<bool>(true)) {
    m_root = &m_world.CreateObject("UIForms");
    m_world.DontDestroyOnLoad(*m_root);
    ::Engine::UI::UISystem::Of(m_world).SetPointerFloorSource([this] { return PointerFloor(); });
}

// Finds the canvas of the deepest modal group that has a form holding the pointer, or null when
// there is none. Of two groups with equal depth the one added later wins, because only a strictly
// smaller depth is skipped.
const ::Engine::UI::Canvas* UIComponent::PointerFloor() const {
    const ::Engine::UI::Canvas* floor = nullptr;
    int floorDepth = 0;
    for (const auto& group : m_groups) {
        if (!group->Modal() || (floor && group->Depth() < floorDepth)) continue;
        for (UIForm* form : group->GetAllUIForms()) {
            // A form whose logic does not hold the pointer is passed over, and the next one in the
            // group is tried.
            if (form->Logic() && !form->Logic()->HoldsPointer()) continue;
            // The canvas the form is drawn with: its own, or, without one, the nearest above it.
            const ::Engine::UI::Canvas* canvas = nullptr;
            for (auto* o = form->Object(); o && !canvas; o = o->Parent()) {
                const auto* c = o->GetComponent<::Engine::UI::Canvas>();
                if (c && c->SortsOnItsOwn()) canvas = c;
            }
            if (canvas) {
                floor = canvas;
                floorDepth = group->Depth();
            }
            // Only the first form that holds the pointer speaks for its group, even if no canvas
            // was found for it.
            break;
        }
    }
    return floor;
}

// The world and the resource service outlive the form service (the framework root sees to it).
UIComponent::~UIComponent() {
    *m_alive = false;
    ::Engine::UI::UISystem::Of(m_world).SetPointerFloorSource({});
    // Runs while the groups still exist, because closing a form removes it from its group. The
    // root goes last, as the group objects are its children.
    Shutdown();
    m_groups.clear();
    m_world.DestroyImmediate(*m_root);
}

std::string UIComponent::BaseName(std::string_view assetName) {
    return Resource::AssetBaseName(assetName);
}

// Names are unique, since forms find their group by name alone.
bool UIComponent::AddUIGroup(const std::string& uiGroupName, int depth) {
    if (uiGroupName.empty() || HasUIGroup(uiGroupName)) {
        Log::Error("UIComponent: cannot add UI group '" + uiGroupName + "' (empty or already there)");
        return false;
    }
    auto& object = m_world.CreateObject(uiGroupName, m_root);
    // A group covers the canvas, so forms stretched over their group cover it too.
    object.AddComponent<::Engine::UI::RectTransform>().Stretch();
    std::unique_ptr<UIGroupHelperBase> helper =
        m_groupHelperFactory ? m_groupHelperFactory() : std::make_unique<UIGroupHelperBase>();
    // A factory may return nothing; the group needs a helper, so the plain one steps in.
    if (!helper) helper = std::make_unique<UIGroupHelperBase>();
    // The object owns the helper from here on; the group keeps references to both, so the object
    // must outlive it.
    auto& h = static_cast<UIGroupHelperBase&>(object.AddComponent(std::move(helper)));
    m_groups.push_back(std::make_unique<UIGroup>(uiGroupName, depth, object, h));
    return true;
}

UIGroup* UIComponent::GetUIGroup(const std::string& uiGroupName) const {
    for (const auto& g : m_groups)
        if (g->Name() == uiGroupName) return g.get();
    return nullptr;
}

std::vector<UIGroup*> UIComponent::GetAllUIGroups() const {
    std::vector<UIGroup*> out;
    for (const auto& g : m_groups)
        out.push_back(g.get());
    return out;
}

// Returns InvalidSerialId when refused. For a pooled form OnOpen has already run when this
// returns, and the logic factory is not used, because the form keeps its first logic.
int UIComponent::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName,
                            LogicFactory logic, int priority, bool pauseCoveredUIForm, UserData userData) {
    UIGroup* group = GetUIGroup(uiGroupName);
    if (uiFormAssetName.empty() || !group || !logic) {
        Log::Error("UIComponent: cannot open UI form '" + uiFormAssetName + "' in group '" + uiGroupName +
                   "' (empty address, unknown group or no logic)");
        return InvalidSerialId;
    }
    const int serialId = ++m_serial;
    if (UIForm* pooled = TakePooled(uiFormAssetName)) {
        InternalOpen(*pooled, serialId, *group, pauseCoveredUIForm, false, userData);
        return serialId;
    }
    // Entered before the load starts, because the resource service can report a failure during the
    // call, and OnLoadFailed ignores an id it cannot find here.
    m_loading.emplace(serialId,
                      Loading{uiFormAssetName, uiGroupName, std::move(logic), pauseCoveredUIForm, userData});
    // The load can finish after this service is gone; both callbacks test the flag before they use
    // it.
    std::weak_ptr<bool> alive = m_alive;
    Resource::LoadAssetCallbacks callbacks;
    callbacks.LoadAssetSuccessCallback = [this, alive](const std::string&, const Resource::AssetPtr& asset,
                                                       float, const Resource::UserData& data) {
        if (auto a = alive.lock(); a && *a) OnLoaded(std::any_cast<int>(data), asset);
    };
    callbacks.LoadAssetFailureCallback = [this,
                                          alive](const std::string&, Resource::LoadResourceStatus status,
                                                 const std::string& message, const Resource::UserData& data) {
        if (auto a = alive.lock(); a && *a)
            OnLoadFailed(std::any_cast<int>(data),
                         std::string(Resource::StatusText(status)) + ": " + message);
    };
    // The id travels as user data and is cast back to int in the callbacks, so it has to be passed
    // as exactly that type.
    m_resource.LoadAsset(uiFormAssetName, "Template", priority, std::move(callbacks), serialId);
    return serialId;
}

void UIComponent::ReportFailure(int serialId, const Loading& request, const std::string& error) {
    Log::Error("Open UI form failure, asset name '" + request.assetName + "', UI group name '" +
               request.groupName + "', error message '" + error + "'.");
    if (m_openFailure) m_openFailure(serialId, request.assetName, request.groupName, error, request.userData);
}

void UIComponent::OnLoadFailed(int serialId, const std::string& error) {
    // A request closed while loading ends silently, without reaching the failure callback.
    if (m_dropped.erase(serialId) != 0) return;
    auto it = m_loading.find(serialId);
    if (it == m_loading.end()) return;
    // Taken out of the map before reporting, so the failure callback can open or close forms
    // without disturbing this entry.
    Loading request = std::move(it->second);
    m_loading.erase(it);
    ReportFailure(serialId, request, error);
}

void UIComponent::OnLoaded(int serialId, const Resource::AssetPtr& asset) {
    auto it = m_loading.find(serialId);
    // A dropped id also leaves m_dropped here. The asset arrived all the same, so it is handed
    // back.
    if (m_dropped.erase(serialId) != 0 || it == m_loading.end()) {
        m_resource.UnloadAsset(asset);
        return;
    }
    Loading request = std::move(it->second);
    m_loading.erase(it);
    UIGroup* group = GetUIGroup(request.groupName);
    std::string error;
    UIForm* form = group ? CreateForm(request, asset, error) : nullptr;
    if (!form) {
        // No form took over the asset, so it is released here; a null one is ignored by the
        // resource service.
        m_resource.UnloadAsset(asset);
        ReportFailure(serialId, request, group ? error : "the UI group is gone");
        return;
    }
    InternalOpen(*form, serialId, *group, request.pauseCovered, true, request.userData);
}

// Each failure returns before anything is attached to the group, so a failed form leaves no object
// behind. The caller has already checked that the group exists.
UIForm* UIComponent::CreateForm(const Loading& request, const Resource::AssetPtr& asset, std::string& error) {
    if (!asset) {
        error = "no asset";
        return nullptr;
    }
    ::Engine::Scene::TemplateResult decoded = m_decoder(*asset);
    if (!decoded) {
        error = decoded.error.empty() ? "the template could not be read" : decoded.error;
        return nullptr;
    }
    std::unique_ptr<UIFormLogic> logic = request.logic();
    if (!logic) {
        error = "the logic factory made nothing";
        return nullptr;
    }
    decoded.root->SetName(BaseName(request.assetName));
    decoded.root->SetActive(true);
    UIGroup* group = GetUIGroup(request.groupName);
    auto& object = group->Object().AddChild(std::move(decoded.root));
    auto form = std::make_unique<UIForm>();
    form->m_assetName = request.assetName;
    // The form only points at its object and logic: the group's object owns the tree, and the tree
    // owns the logic. The form itself keeps the asset until Shutdown.
    form->m_object = &object;
    form->m_asset = asset;
    UIFormLogic* raw = logic.get();
    // Linked before the logic is attached, so it knows its form from the moment it is a component.
    raw->m_uiForm = form.get();
    form->m_logic = raw;
    object.AddComponent(std::move(logic));
    m_forms.push_back(std::move(form));
    // The vector holds owning pointers, so this address stays good when the vector grows.
    return m_forms.back().get();
}

void UIComponent::InternalOpen(UIForm& form, int serialId, UIGroup& group, bool pauseCovered, bool isNew,
                               const UserData& userData) {
    form.m_serialId = serialId;
    form.m_group = &group;
    form.m_pauseCovered = pauseCovered;
    form.m_open = true;
    // A pooled form may last have been open in another group.
    if (form.m_object->Parent() != &group.Object()) form.m_object->SetParent(&group.Object(), false);
    form.m_object->SetAsLastSibling();
    // Runs once in a form's life; a form from the pool goes straight to OnOpen.
    if (isNew) form.m_logic->OnInit(userData);
    group.AddUIForm(form);
    form.m_object->SetActive(true);
    // Both flags are set before OnOpen, so the hook sees its form as available and visible.
    form.m_logic->m_available = true;
    form.m_logic->m_visible = true;
    form.m_logic->OnOpen(userData);
    // The id is compared too, because OnOpen may close the form and have it opened again under a
    // new one. The close has then refreshed the group already.
    if (!form.m_open || form.m_serialId != serialId) return; // closed from its own OnOpen
    group.Refresh();
}

bool UIComponent::InternalClose(UIForm& form, bool isShutdown, const UserData& userData) {
    if (!form.m_open) return false;
    UIGroup* group = form.m_group;
    // Cleared first, so that a second close of this form from one of its own hooks stops at the
    // check above.
    form.m_open = false;
    group->RemoveUIForm(form);
    form.m_logic->OnClose(isShutdown, userData);
    // Available and visible stay true during OnClose and are cleared only after it.
    form.m_logic->m_available = false;
    form.m_logic->m_visible = false;
    form.m_serialId = 0;
    form.m_givenGroupDepth = -1;
    form.m_givenDepth = -1;
    // The object stays in the world, inactive, where TakePooled can find its form again.
    form.m_object->SetActive(false);
    // Refreshed once the form is out, so the group is worked out from the forms that remain.
    group->Refresh();
    return true;
}

bool UIComponent::CloseUIForm(int serialId, const UserData& userData) {
    // A load is not cancelled, only disowned: closing id 7 while it loads puts 7 into m_dropped,
    // and its result is discarded on arrival. The caller gets true, and neither OnOpen nor the
    // failure callback follows.
    if (m_loading.erase(serialId) != 0) {
        m_dropped.insert(serialId);
        return true;
    }
    UIForm* form = GetUIForm(serialId);
    if (!form) {
        Log::Error("UIComponent: no UI form with serial id " + std::to_string(serialId) + " to close");
        return false;
    }
    return InternalClose(*form, false, userData);
}

bool UIComponent::CloseUIForm(UIForm* uiForm, const UserData& userData) {
    if (!IsValidUIForm(uiForm)) {
        Log::Error("UIComponent: the UI form to close is not open");
        return false;
    }
    return InternalClose(*uiForm, false, userData);
}

bool UIComponent::CloseUIForm(UIFormLogic* logic, const UserData& userData) {
    UIForm* form = FindOpenByLogic(logic);
    if (!form) {
        Log::Error("UIComponent: the UI form to close is not open");
        return false;
    }
    return InternalClose(*form, false, userData);
}

void UIComponent::CloseUIForms(const std::string& uiFormAssetName, const UserData& userData) {
    // GetUIForms returns a copy, so closing does not upset the loop; a form that another's OnClose
    // has closed meanwhile fails the check.
    for (UIForm* form : GetUIForms(uiFormAssetName))
        if (IsValidUIForm(form)) InternalClose(*form, false, userData);
}

void UIComponent::CloseAllLoadedUIForms(const UserData& userData) {
    for (UIForm* form : GetAllLoadedUIForms())
        if (IsValidUIForm(form)) InternalClose(*form, false, userData);
}

void UIComponent::CloseAllLoadingUIForms() {
    for (const auto& [serialId, request] : m_loading)
        m_dropped.insert(serialId);
    m_loading.clear();
}

void UIComponent::RefocusUIForm(UIForm* uiForm, const UserData& userData) {
    if (!IsValidUIForm(uiForm)) return;
    UIGroup* group = uiForm->m_group;
    group->RefocusUIForm(*uiForm);
    uiForm->m_object->SetAsLastSibling();
    group->Refresh();
    // Checked again, because refreshing the group may have led to this form being closed.
    if (IsValidUIForm(uiForm)) uiForm->m_logic->OnRefocus(userData);
}

UIForm* UIComponent::GetUIForm(int serialId) const {
    for (const auto& g : m_groups)
        if (UIForm* f = g->GetUIForm(serialId)) return f;
    return nullptr;
}

// With several open forms of one asset, the first group in order of adding gives the answer.
UIForm* UIComponent::GetUIForm(const std::string& uiFormAssetName) const {
    for (const auto& g : m_groups)
        if (UIForm* f = g->GetUIForm(uiFormAssetName)) return f;
    return nullptr;
}

std::vector<UIForm*> UIComponent::GetUIForms(const std::string& uiFormAssetName) const {
    std::vector<UIForm*> out;
    for (const auto& g : m_groups)
        for (UIForm* f : g->GetUIForms(uiFormAssetName))
            out.push_back(f);
    return out;
}

std::vector<UIForm*> UIComponent::GetAllLoadedUIForms() const {
    std::vector<UIForm*> out;
    for (const auto& g : m_groups)
        for (UIForm* f : g->GetAllUIForms())
            out.push_back(f);
    return out;
}

std::vector<int> UIComponent::GetAllLoadingUIFormSerialIds() const {
    std::vector<int> out;
    for (const auto& [serialId, request] : m_loading)
        out.push_back(serialId);
    // Ids are handed out in rising order, so sorting puts the oldest request first.
    std::sort(out.begin(), out.end());
    return out;
}

bool UIComponent::IsLoadingUIForm(const std::string& uiFormAssetName) const {
    return std::any_of(m_loading.begin(), m_loading.end(),
                       [&](const auto& entry) { return entry.second.assetName == uiFormAssetName; });
}

// Compares addresses without following the given pointer, so one to a form already released can be
// asked about. A pooled form is known but not valid.
bool UIComponent::IsValidUIForm(const UIForm* uiForm) const {
    if (!uiForm) return false;
    return std::any_of(m_forms.begin(), m_forms.end(),
                       [&](const auto& f) { return f.get() == uiForm && f->m_open; });
}

int UIComponent::PooledUIFormCount() const {
    return static_cast<int>(
        std::count_if(m_forms.begin(), m_forms.end(), [](const auto& f) { return !f->m_open; }));
}

// The group is not compared, so a form closed in one group can be reused in another. It still
// counts as closed until InternalOpen takes it.
UIForm* UIComponent::TakePooled(const std::string& assetName) {
    for (const auto& f : m_forms)
        if (!f->m_open && f->m_assetName == assetName) return f.get();
    return nullptr;
}

UIForm* UIComponent::FindOpenByLogic(const UIFormLogic* logic) const {
    if (!logic) return nullptr;
    for (const auto& f : m_forms)
        if (f->m_logic == logic && f->m_open) return f.get();
    return nullptr;
}

void UIComponent::Update(float elapseSeconds, float realElapseSeconds) {
    // Works on a copy taken at the start: a form opened by an OnUpdate gets its first update in
    // the next call, and one closed meanwhile is skipped.
    for (UIForm* form : GetAllLoadedUIForms()) {
        if (!IsValidUIForm(form) || form->m_paused) continue;
        form->m_logic->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

void UIComponent::Shutdown() {
    // The hooks are told that this is a shutdown, so OnClose can tell it from an ordinary close.
    for (UIForm* form : GetAllLoadedUIForms())
        if (IsValidUIForm(form)) InternalClose(*form, true, {});
    CloseAllLoadingUIForms();
    // Release in reverse creation order; OnRecycle may not open forms again.
    auto forms = std::move(m_forms);
    // The list is empty before OnRecycle runs, so a lookup from there finds neither open nor
    // pooled forms.
    m_forms.clear();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        (*it)->m_logic->OnRecycle();
        // Destroying the object also destroys the logic, so OnRecycle has to come before it. The
        // asset is released last, after the tree built from it is gone.
        m_world.DestroyImmediate(*(*it)->m_object);
        m_resource.UnloadAsset((*it)->m_asset);
    }
}

} // namespace Engine::Framework::UI
