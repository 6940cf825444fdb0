// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An on/off switch. A click flips it; in a toggle group switching one on switches the others off,
// and (unless the group allows all off) the one that is on cannot be clicked off. The checkmark
// `graphic` is shown while on. SetIsOnWithoutNotify changes the state without running listeners.
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace Engine::UI {

class ToggleGroup;

class Toggle final : public Scene::ComponentT<Toggle, Selectable>, public IPointerClickHandler {
  public:
    Graphic* graphic = nullptr;
    UIEvent<bool> onValueChanged;

    Toggle() = default;
    Toggle(const Toggle& other);
    ~Toggle() override;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return m_group; }
    void SetGroup(ToggleGroup* group);

    // Flips it (a group's one toggle that is on stays on).
    void Press() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnCloned(const Scene::CloneMap& map) override;
    void Load(const nlohmann::json& properties, Scene::LoadContext& ctx) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    void Link(ToggleGroup* group); // membership only, no state change

    bool m_isOn = false;
    ToggleGroup* m_group = nullptr;
};

} // namespace Engine::UI
