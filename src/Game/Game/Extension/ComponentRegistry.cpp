/*
 * Binds component classes to the names the factory knows them by; the names are plain strings, so
 * renaming a class does not change its registered name.
 */
#include "Game/Extension/ComponentRegistry.h"

#include "Engine/Scene/ComponentFactory.h"
#include "Game/House/HouseManager.h"
#include "Game/UI/UILogic/ToggleHelper.h"
#include "Launch/LaunchComponent.h"

namespace Game::Extension {

void ComponentRegistry::Register(Engine::Scene::ComponentFactory& factory) {
    factory.Register<Launch::LaunchComponent>("LaunchComponent");
    factory.Register<UI::ToggleHelper>("ToggleHelper");
    factory.Register<House::HouseManager>("HouseManager");
}

} // namespace Game::Extension
