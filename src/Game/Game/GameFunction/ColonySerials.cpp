// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/ColonySerials.h"

#include <algorithm>
#include <vector>

#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/GameFunction/Inventory/InventoryManager.h"
#include "Game/GameFunction/Shop/ShopManager.h"

namespace Game::GameFunction {
namespace {

// Finds the highest colony number in use by scanning the cabinets, the warehouse and the market's
// orders afresh on each call, with no cached value to keep in step. Each helper returns 0 when its
// function or record is absent, so the results combine by a plain maximum. Starting from 0 also
// means the answer is never negative.
std::int32_t HighestInCabinets(const Cabinet::CabinetManager* cabinets) {
    if (cabinets == nullptr || !cabinets->Data) return 0;
    std::int32_t highest = 0;
    for (const auto& entry : cabinets->Data->Cabinets) {
        for (const Ant::Ant& ant : entry.second.Ants)
            highest = std::max(highest, ant.Info.SerialId);
    }
    return highest;
}

std::int32_t HighestInWarehouse(const Inventory::InventoryManager* inventory) {
    // A registered function has no record until its own Init, so a call made while functions are
    // still loading counts just those that already have one.
    if (inventory == nullptr || !inventory->Data) return 0;
    std::int32_t highest = 0;
    for (const auto& entry : inventory->Data->AntMap) {
        for (const Ant::AntInfo& info : entry.second)
            highest = std::max(highest, info.SerialId);
    }
    return highest;
}

std::int32_t HighestInOrders(const std::vector<Shop::OrderPtr>& orders) {
    std::int32_t highest = 0;
    for (const Shop::OrderPtr& order : orders) {
        // The cast gives null for orders of other kinds, which carry no colony and are passed
        // over.
        if (const auto* ant = dynamic_cast<const Shop::AntOrder*>(order.get()))
            highest = std::max(highest, ant->Info.SerialId);
    }
    return highest;
}

std::int32_t HighestInMarket(const Shop::ShopManager* market) {
    const Shop::BaseShop* shop = market == nullptr ? nullptr : market->shop();
    if (shop == nullptr) return 0;
    // Both order lists count, the player's own as well as the others'.
    return std::max(HighestInOrders(shop->OtherOrders), HighestInOrders(shop->MyOrders));
}

} // namespace

// Cabinets up to 7, warehouse up to 12 and market up to 9 give 12. FindFunction is used so that an
// absent function simply adds nothing, without an error line.
std::int32_t ColonySerials::HighestHeld(const GameFunctionManager* functions) {
    if (functions == nullptr) return 0;
    std::int32_t highest = HighestInCabinets(functions->FindFunction<Cabinet::CabinetManager>());
    highest = std::max(highest, HighestInWarehouse(functions->FindFunction<Inventory::InventoryManager>()));
    highest = std::max(highest, HighestInMarket(functions->FindFunction<Shop::ShopManager>()));
    return highest;
}

} // namespace Game::GameFunction
