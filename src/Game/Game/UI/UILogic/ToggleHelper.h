// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One option of a pick-one screen: the value it stands for, its on/off toggle and its label.
// Template properties: "UserID", "toggle" and "Name" (paths below the option).
#include <cstdint>

#include "Engine/Scene/Component.h"

namespace Engine::UI {
class Toggle;
class Label;
} // namespace Engine::UI

namespace Game::UI {

class ToggleHelper : public Engine::Scene::ComponentT<ToggleHelper> {
  public:
    std::int32_t UserID = 0;
    Engine::UI::Toggle* toggle = nullptr;
    Engine::UI::Label* Name = nullptr;

    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;
    void OnCloned(const Engine::Scene::CloneMap& map) override;
};

} // namespace Game::UI
