// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Shop/Order/AntOrder.h"

#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/Ant/AntManager.h"
#include "Game/GameFunction/GameFunctionManager.h"

namespace Game::GameFunction::Shop {

// Builds sale orders for one colony: Creat copies the colony record and fixes the price from it,
// and CreatMyOrder reuses that result and marks it as the player's.
std::shared_ptr<AntOrder> AntOrder::Creat(const Ant::AntInfo& info) {
    auto order = std::make_shared<AntOrder>();
    order->Info = info;
    auto* functions = Base::GameEntry::Function;
    auto* ants = functions ? functions->GetFunction<Ant::AntManager>() : nullptr;
    // Without a function manager or an AntManager the order is still made, at price 0.
    order->Price = ants ? ants->GetPrice(info) : 0;
    return order;
}

std::shared_ptr<AntOrder> AntOrder::CreatMyOrder(const Ant::AntInfo& info) {
    auto order = Creat(info);
    order->OwnerIsPlayer = true;
    return order;
}

} // namespace Game::GameFunction::Shop
