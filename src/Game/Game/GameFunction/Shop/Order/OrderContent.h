// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A warehouse item and its count, declared beside the orders; no market rule builds one.
#include <cstdint>

namespace Game::GameFunction::Shop {

struct OrderContent {
    std::int32_t InventoryItemId = 0;
    std::int32_t InventoryItemNumber = 0;
};

} // namespace Game::GameFunction::Shop
