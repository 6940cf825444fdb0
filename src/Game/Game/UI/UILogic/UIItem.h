// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the list rows: a component whose scene object is the row.
#include "Engine/Scene/Component.h"
#include "Game/UI/UILogic/IUIItem.h"

namespace Game::UI {

class UIItem : public Engine::Scene::Component, public IUIItem {
  public:
    Engine::Scene::GameObject* go() const override { return Object(); }
};

} // namespace Game::UI
