// SPDX-License-Identifier: GPL-3.0-or-later
// The game scene's entry object fills GameEntry with the game's own three components, the house
// drawer among them, and a reset empties every pointer again.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Platform/PlatformComponents.h"
#include "Engine/Scene/ComponentFactory.h"
#include "Engine/Scene/TemplateLoader.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/UIComponents.h"
#include "Game/Base/GameEntry.h"
#include "Game/DataCenter/DataCenterManager.h"
#include "Game/Game/HouseManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Startup/ComponentRegistry.h"
#include "Startup/GameEntryComponent.h"

namespace {

using Game::Base::GameEntry;

// Loads the real game scene through a factory holding the engine, platform and game components,
// calls CustomInit by hand and compares GameEntry's pointers with the components on the same
// object. The three registrations come before the load because the loader builds components from
// that factory. GameEntry is shared by the whole process, so the closing Reset also keeps pointers
// into this scene from reaching later tests.
TEST(GameEntry, TheGameSceneFillsTheEntryWithItsOwnComponents) {
    Engine::Scene::ComponentFactory factory;
    Engine::UI::UIComponents::Register(factory);
    Engine::Platform::RegisterPlatformComponents(factory);
    Game::Startup::ComponentRegistry::Register(factory);
    Engine::Scene::TemplateLoader loader(factory);
    auto scene = loader.LoadFile(std::string(QUILLARA_SOURCE_DIR) + "/Assets/Game/Scene/Game.qobj");
    ASSERT_TRUE(scene) << scene.error;
    auto* component = scene.root->GetComponentInChildren<Game::Startup::GameEntryComponent>(true);
    // The entry component may sit on the root itself, so the root is asked when the first search
    // finds nothing.
    if (!component) component = scene.root->GetComponent<Game::Startup::GameEntryComponent>();
    ASSERT_NE(component, nullptr);
    Engine::Scene::GameObject* entry = component->Object();

    component->CustomInit();
    // Equality alone would also hold with both sides null, so each pair adds a null check.
    EXPECT_EQ(GameEntry::House, entry->GetComponent<Game::House::HouseManager>());
    EXPECT_NE(GameEntry::House, nullptr);
    EXPECT_EQ(GameEntry::Function, entry->GetComponent<Game::GameFunction::GameFunctionManager>());
    EXPECT_NE(GameEntry::Function, nullptr);
    EXPECT_EQ(GameEntry::DataCenter, entry->GetComponent<Game::DataCenter::DataCenterManager>());
    EXPECT_NE(GameEntry::DataCenter, nullptr);
    GameEntry::Reset();
    EXPECT_EQ(GameEntry::House, nullptr);
}

} // namespace
