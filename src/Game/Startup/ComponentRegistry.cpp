// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup/ComponentRegistry.h"

#include "Engine/Scene/ComponentFactory.h"
#include "Game/DataCenter/DataCenterManager.h"
#include "Game/Game/HouseManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/Procedure/LoadingScreen.h"
#include "Game/UI/UIForm/Cabinet/Ant/AntItemManager.h"
#include "Game/UI/UIForm/Collection/BlockItemManager.h"
#include "Game/UI/UIForm/Inventory/AntInventoryItemManager.h"
#include "Game/UI/UIForm/Inventory/BreedingBoxInventoryItemManager.h"
#include "Game/UI/UIForm/Shop/MyAntOrderItemManager.h"
#include "Game/UI/UIForm/Shop/MyBreedingBoxOrderItemManager.h"
#include "Game/UI/UIForm/Shop/MyOrderUI.h"
#include "Game/UI/UIForm/Shop/OtherAntOrderItemManager.h"
#include "Game/UI/UIForm/Shop/OtherBreedingBoxOrderItemManager.h"
#include "Game/UI/UIForm/Shop/OtherOrderUI.h"
#include "Game/UI/UILogic/ToggleHelper.h"
#include "Launch/LaunchComponent.h"
#include "Startup/GameEntryComponent.h"

namespace Game::Startup {

// Fills the factory with one entry per component type, pairing the C++ class with the plain string
// that templates refer to it by. The strings leave out the namespace, so two classes of the same
// name in different namespaces would need different strings here. Renaming a class does not
// require a new string, but changing a string breaks the templates that still use the old one.
void ComponentRegistry::Register(Engine::Scene::ComponentFactory& factory) {
    factory.Register<Launch::LaunchComponent>("LaunchComponent");
    factory.Register<UI::ToggleHelper>("ToggleHelper");
    // GameEntryComponent::CustomInit fetches these three managers from its own object, so a
    // template that carries GameEntryComponent needs them beside it.
    factory.Register<House::HouseManager>("HouseManager");
    factory.Register<GameFunction::GameFunctionManager>("GameFunctionManager");
    factory.Register<DataCenter::DataCenterManager>("DataCenterManager");
    factory.Register<GameEntryComponent>("GameEntryComponent");
    factory.Register<UI::LoadingScreen>("LoadingScreen");
    // An item and its manager are separate entries even where one header declares both;
    // registering the manager does not bring the item with it.
    factory.Register<UI::AntItem>("AntItem");
    factory.Register<UI::AntItemManager>("AntItemManager");
    factory.Register<UI::AntInventoryItem>("AntInventoryItem");
    factory.Register<UI::AntInventoryItemManager>("AntInventoryItemManager");
    factory.Register<UI::BreedingBoxInventoryItem>("BreedingBoxInventoryItem");
    factory.Register<UI::BreedingBoxInventoryItemManager>("BreedingBoxInventoryItemManager");
    // The market screen's panels, lists and rows.
    factory.Register<UI::MyOrderUI>("MyOrderUI");
    factory.Register<UI::OtherOrderUI>("OtherOrderUI");
    // The order lists come in four combinations, My or Other with Ant or BreedingBox. Each has a
    // manager here and a matching item below, so a further kind needs a line in both groups.
    factory.Register<UI::MyAntOrderItemManager>("MyAntOrderItemManager");
    factory.Register<UI::MyBreedingBoxOrderItemManager>("MyBreedingBoxOrderItemManager");
    factory.Register<UI::OtherAntOrderItemManager>("OtherAntOrderItemManager");
    factory.Register<UI::OtherBreedingBoxOrderItemManager>("OtherBreedingBoxOrderItemManager");
    factory.Register<UI::MyAntOrderItem>("MyAntOrderItem");
    factory.Register<UI::MyBreedingBoxOrderItem>("MyBreedingBoxOrderItem");
    factory.Register<UI::OtherAntOrderItem>("OtherAntOrderItem");
    factory.Register<UI::OtherBreedingBoxOrderItem>("OtherBreedingBoxOrderItem");
    // The collection screen's board and cells.
    factory.Register<UI::BlockItemManager>("BlockItemManager");
    factory.Register<UI::BlockItem>("BlockItem");
}

} // namespace Game::Startup
