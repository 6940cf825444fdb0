// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Other traders' breeding-box lots; a bought one's row goes when BuyBreedingBoxOrderEventArgs is delivered.
#include "Game/Event/Shop/BuyBreedingBoxOrderEventArgs.h"
#include "Game/GameFunction/Shop/Order/BreedingBoxOrder.h"
#include "Game/UI/UIForm/Shop/OrderItemManager.h"
#include "Game/UI/UIForm/Shop/OtherBreedingBoxOrderItem.h"

namespace Game::UI {

class OtherBreedingBoxOrderItemManager
    : public Engine::Scene::ComponentT<
          OtherBreedingBoxOrderItemManager,
          OrderItemManager<OtherBreedingBoxOrderItem, GameFunction::Shop::BreedingBoxOrder,
                           Game::Event::BuyBreedingBoxOrderEventArgs>> {};

} // namespace Game::UI
