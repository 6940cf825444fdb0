// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Other traders' colony orders; a bought one's row goes when BuyAntOrderEventArgs is delivered.
#include "Game/Event/Shop/BuyAntOrderEventArgs.h"
#include "Game/GameFunction/Shop/Order/AntOrder.h"
#include "Game/UI/UIForm/Shop/OrderItemManager.h"
#include "Game/UI/UIForm/Shop/OtherAntOrderItem.h"

namespace Game::UI {

class OtherAntOrderItemManager
    : public Engine::Scene::ComponentT<OtherAntOrderItemManager,
                                       OrderItemManager<OtherAntOrderItem, GameFunction::Shop::AntOrder,
                                                        Game::Event::BuyAntOrderEventArgs>> {};

} // namespace Game::UI
