// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form service as the game's start-up sets it up: the engine's UI components and the game's
// own registered for templates, the three form groups with the game's group helper (pop-ups
// modal), and
// GameEntry::UI pointing at it.
#include <memory>

#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Scene/ComponentFactory.h"
#include "Engine/UI/UIComponents.h"
#include "Game/Base/GameEntry.h"
#include "Game/UI/UILogic/UIGroupHelper.h"
#include "Startup/ComponentRegistry.h"

namespace TestSupport {

inline void SetUpGameForms(Engine::Framework::UI::UIComponent& ui) {
    Engine::UI::UIComponents::Register(Engine::Scene::ComponentFactory::Shared());
    Game::Startup::ComponentRegistry::Register(Engine::Scene::ComponentFactory::Shared());
    ui.SetUIGroupHelperFactory([] { return std::make_unique<Game::UI::UIGroupHelper>(); });
    ui.AddUIGroup("Default", 0);
    ui.AddUIGroup("Top", 1);
    ui.AddUIGroup("Dialog", 2);
    ui.GetUIGroup("Dialog")->SetModal(true);
    Game::Base::GameEntry::UI = &ui;
}

} // namespace TestSupport
