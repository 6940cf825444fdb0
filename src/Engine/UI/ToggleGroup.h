// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps at most one of its toggles on. Toggles that are shown and enabled take part, in the order
// they joined (a toggle leaves while hidden and joins again at the end when shown). Unless
// `allowSwitchOff`, the group switches its first toggle on when it starts with none on.
#include <vector>

#include "Engine/Scene/GameObject.h"

namespace Engine::UI {

class Toggle;

class ToggleGroup final : public Scene::ComponentT<ToggleGroup> {
  public:
    bool allowSwitchOff = false;

    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : ComponentT(other), allowSwitchOff(other.allowSwitchOff) {}
    ~ToggleGroup() override;

    bool AnyTogglesOn() const;
    // The toggles that are on, in joining order.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* FirstActiveToggle() const;
    const std::vector<Toggle*>& Toggles() const { return m_registered; }
    void SetAllTogglesOff(bool notify = true);
    // Switches the first toggle on when none is and all-off is not allowed.
    void EnsureValidState();

    void Load(const nlohmann::json& properties, Scene::LoadContext& ctx) override;

  protected:
    void Start() override { EnsureValidState(); }

  private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    void AddMember(Toggle& t);
    void RemoveMember(Toggle& t);
    void NotifyToggleOn(Toggle& on, bool notify);

    std::vector<Toggle*> m_registered; // shown and enabled, joining order
    std::vector<Toggle*> m_members;    // every toggle that points at this group
};

} // namespace Engine::UI
