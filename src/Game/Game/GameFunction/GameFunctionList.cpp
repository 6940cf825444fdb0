// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed list of game functions. The order is binding: it is the order of Init, Save and
// Clear, and so the order in which functions subscribe to (and receive) each event.
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/Avatar/AvatarManager.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/Collect/CollectManager.h"
#include "Game/GameFunction/Food/FoodManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/GameFunction/Shop/ShopManager.h"

namespace Game::GameFunction {

std::vector<std::unique_ptr<IGameFunction>> CreateGameFunctions() {
    std::vector<std::unique_ptr<IGameFunction>> list;
    list.push_back(std::make_unique<Shop::ShopManager>());
    list.push_back(std::make_unique<Inventory::InventoryManager>());
    list.push_back(std::make_unique<Food::FoodManager>());
    list.push_back(std::make_unique<Collect::CollectManager>());
    list.push_back(std::make_unique<Cabinet::CabinetManager>());
    list.push_back(std::make_unique<BreedingBox::BreedingBoxManager>());
    list.push_back(std::make_unique<Avatar::AvatarManager>());
    list.push_back(std::make_unique<Ant::AntManager>());
    return list;
}

} // namespace Game::GameFunction
