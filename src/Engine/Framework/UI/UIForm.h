// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One form object of the form service: its scene object, its logic, the address it was made
// from, and - while open - its serial id, group and place in the group. The service owns it and
// keeps it after closing, for the next opening of the same address.
#include <string>

#include "Engine/Framework/Resource/IResourceManager.h"

namespace Engine::Scene {
class GameObject;
}

namespace Engine::Framework::UI {

class UIFormLogic;
class UIGroup;

class UIForm {
  public:
    int SerialId() const { return m_serialId; }
    const std::string& UIFormAssetName() const { return m_assetName; }
    UIGroup* GetUIGroup() const { return m_group; }
    // 1 for the bottom form of its group, the group's form count for the top one; 0 when closed.
    int DepthInUIGroup() const { return m_depthInGroup; }
    bool PauseCoveredUIForm() const { return m_pauseCovered; }
    bool IsOpen() const { return m_open; }
    UIFormLogic* Logic() const { return m_logic; }
    ::Engine::Scene::GameObject* Object() const { return m_object; }

  private:
    friend class UIComponent;
    friend class UIGroup;

    int m_serialId = 0;
    std::string m_assetName;
    UIGroup* m_group = nullptr;
    int m_depthInGroup = 0;
    bool m_pauseCovered = false;
    bool m_open = false;
    bool m_paused = true;
    bool m_covered = true;
    int m_givenGroupDepth = -1; // what OnDepthChanged was last told
    int m_givenDepth = -1;
    UIFormLogic* m_logic = nullptr;
    ::Engine::Scene::GameObject* m_object = nullptr;
    Resource::AssetPtr m_asset;
};

} // namespace Engine::Framework::UI
