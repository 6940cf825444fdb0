// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's colony orders; a withdrawn one's row goes when DownAntOrderEventArgs is delivered.
#include "Game/Event/Shop/DownAntOrderEventArgs.h"
#include "Game/GameFunction/Shop/Order/AntOrder.h"
#include "Game/UI/UIForm/Shop/MyAntOrderItem.h"
#include "Game/UI/UIForm/Shop/OrderItemManager.h"

namespace Game::UI {

class MyAntOrderItemManager
    : public Engine::Scene::ComponentT<MyAntOrderItemManager,
                                       OrderItemManager<MyAntOrderItem, GameFunction::Shop::AntOrder,
                                                        Game::Event::DownAntOrderEventArgs>> {};

} // namespace Game::UI
