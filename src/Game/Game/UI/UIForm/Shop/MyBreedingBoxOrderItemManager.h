// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's breeding-box lots; a withdrawn one's row goes when DownBreedingBoxOrderEventArgs is delivered.
#include "Game/Event/Shop/DownBreedingBoxOrderEventArgs.h"
#include "Game/GameFunction/Shop/Order/BreedingBoxOrder.h"
#include "Game/UI/UIForm/Shop/MyBreedingBoxOrderItem.h"
#include "Game/UI/UIForm/Shop/OrderItemManager.h"

namespace Game::UI {

class MyBreedingBoxOrderItemManager
    : public Engine::Scene::ComponentT<
          MyBreedingBoxOrderItemManager,
          OrderItemManager<MyBreedingBoxOrderItem, GameFunction::Shop::BreedingBoxOrder,
                           Game::Event::DownBreedingBoxOrderEventArgs>> {};

} // namespace Game::UI
