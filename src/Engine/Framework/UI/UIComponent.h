// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The UI form service. Forms are opened by asset address into a named group, with the class of
// their logic and a user datum; the layout is loaded through the resource service, so a form
// appears only once its template has loaded (a closed form object of that address, if any, is
// reused at once instead: OnOpen again, not OnInit). Closed form objects stay, hidden, until the
// service shuts down. Every form object is named after its layout's base name ("DialogUI" for
// ".../DialogUI.qobj") and lives under its group's object, which is named after the group.
//
// Refusals and failures are logged, never thrown: an unknown group, an empty address, a
// template that fails to load or to decode (then the open-failure listener hears of it and
// nothing appears), closing a form that is not open.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Framework/Resource/IResourceManager.h"
#include "Engine/Framework/Resource/TemplateAsset.h"
#include "Engine/Framework/UI/UIForm.h"
#include "Engine/Framework/UI/UIFormLogic.h"
#include "Engine/Framework/UI/UIGroup.h"
#include "Engine/Framework/UI/UIGroupHelperBase.h"
#include "Engine/Framework/UserData.h"
#include "Engine/Scene/TemplateResult.h"

namespace Engine::Scene {
class World;
class GameObject;
} // namespace Engine::Scene

namespace Engine::Framework::Resource {
class ResourceComponent;
}
namespace Engine::UI {
class Canvas;
}

namespace Engine::Framework::UI {

class UIComponent {
  public:
    using LogicFactory = std::function<std::unique_ptr<UIFormLogic>()>;
    using GroupHelperFactory = std::function<std::unique_ptr<UIGroupHelperBase>()>;
    using TemplateDecoder = Resource::TemplateDecoder;
    using OpenFailureListener =
        std::function<void(int serialId, const std::string& uiFormAssetName, const std::string& uiGroupName,
                           const std::string& errorMessage, const UserData& userData)>;
    static constexpr int InvalidSerialId = -1;

    UIComponent(::Engine::Scene::World& world, Resource::ResourceComponent& resource);
    ~UIComponent();
    UIComponent(const UIComponent&) = delete;
    UIComponent& operator=(const UIComponent&) = delete;

    // --- groups ---
    // Made before AddUIGroup, so the game's helper gets every group. The default is the base helper.
    void SetUIGroupHelperFactory(GroupHelperFactory factory) { m_groupHelperFactory = std::move(factory); }
    // Errors (logged, false): an empty or existing name.
    bool AddUIGroup(const std::string& uiGroupName, int depth = 0);
    bool HasUIGroup(const std::string& uiGroupName) const { return GetUIGroup(uiGroupName) != nullptr; }
    UIGroup* GetUIGroup(const std::string& uiGroupName) const;
    std::vector<UIGroup*> GetAllUIGroups() const;
    int UIGroupCount() const { return static_cast<int>(m_groups.size()); }
    // The object above every group object (persists across scene loads).
    ::Engine::Scene::GameObject& Root() const { return *m_root; }

    // --- opening ---
    // Returns the new form's serial id, or InvalidSerialId when refused.
    int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, LogicFactory logic,
                   int priority = 0, bool pauseCoveredUIForm = false, UserData userData = {});
    template <class T>
    int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, UserData userData = {},
                   int priority = 0, bool pauseCoveredUIForm = false) {
        return OpenUIForm(
            uiFormAssetName, uiGroupName, [] { return std::make_unique<T>(); }, priority, pauseCoveredUIForm,
            std::move(userData));
    }
    void SetOpenUIFormFailureListener(OpenFailureListener listener) { m_openFailure = std::move(listener); }
    void SetTemplateDecoder(TemplateDecoder decoder) { m_decoder = std::move(decoder); }

    // --- closing ---
    // A form still loading is dropped: it never appears. Errors (logged, false): no such form.
    bool CloseUIForm(int serialId, const UserData& userData = {});
    bool CloseUIForm(UIForm* uiForm, const UserData& userData = {});
    bool CloseUIForm(UIFormLogic* logic, const UserData& userData = {});
    // Every open form of one address, in the order GetUIForms lists them.
    void CloseUIForms(const std::string& uiFormAssetName, const UserData& userData = {});
    void CloseAllLoadedUIForms(const UserData& userData = {});
    void CloseAllLoadingUIForms();
    void RefocusUIForm(UIForm* uiForm, const UserData& userData = {});

    // --- queries ---
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(const std::string& uiFormAssetName) const;
    // Open forms of one address: group by group in the order added, top first in each.
    std::vector<UIForm*> GetUIForms(const std::string& uiFormAssetName) const;
    std::vector<UIForm*> GetAllLoadedUIForms() const;
    std::vector<int> GetAllLoadingUIFormSerialIds() const;
    bool IsLoadingUIForm(int serialId) const { return m_loading.count(serialId) != 0; }
    bool IsLoadingUIForm(const std::string& uiFormAssetName) const;
    // False for a form closed or released since the pointer was taken.
    bool IsValidUIForm(const UIForm* uiForm) const;
    // Form objects kept for reuse (closed, hidden).
    int PooledUIFormCount() const;

    // Runs OnUpdate of every open, unpaused form.
    void Update(float elapseSeconds, float realElapseSeconds);
    // Closes everything (isShutdown = true), releases every form object (OnRecycle), drops loads.
    void Shutdown();

    // "Assets/Game/UI/UIForm/DialogUI.qobj" -> "DialogUI".
    static std::string BaseName(std::string_view assetName);

  private:
    struct Loading {
        std::string assetName;
        std::string groupName;
        LogicFactory logic;
        bool pauseCovered = false;
        UserData userData;
    };

    void OnLoaded(int serialId, const Resource::AssetPtr& asset);
    void OnLoadFailed(int serialId, const std::string& error);
    void ReportFailure(int serialId, const Loading& request, const std::string& error);
    UIForm* CreateForm(const Loading& request, const Resource::AssetPtr& asset, std::string& error);
    void InternalOpen(UIForm& form, int serialId, UIGroup& group, bool pauseCovered, bool isNew,
                      const UserData& userData);
    bool InternalClose(UIForm& form, bool isShutdown, const UserData& userData);
    UIForm* TakePooled(const std::string& assetName);
    UIForm* FindOpenByLogic(const UIFormLogic* logic) const;
    // The canvas below which presses go nowhere: that of the top form holding the pointer in
    // the deepest modal group that has one (see UIGroup::Modal); none while no such form is open.
    const ::Engine::UI::Canvas* PointerFloor() const;

    ::Engine::Scene::World& m_world;
    Resource::ResourceComponent& m_resource;
    ::Engine::Scene::GameObject* m_root = nullptr;
    std::vector<std::unique_ptr<UIGroup>> m_groups;
    std::vector<std::unique_ptr<UIForm>> m_forms; // every form object, open or pooled
    std::unordered_map<int, Loading> m_loading;
    std::set<int> m_dropped; // closed while loading: their loads are thrown away
    int m_serial = 0;
    GroupHelperFactory m_groupHelperFactory;
    TemplateDecoder m_decoder;
    OpenFailureListener m_openFailure;
    std::shared_ptr<bool> m_alive;
};

} // namespace Engine::Framework::UI
