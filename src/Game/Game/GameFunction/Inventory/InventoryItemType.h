// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What using a warehouse item turns into.
namespace Game::GameFunction::Inventory {

enum class InventoryItemType : int { None = 0, Money = 1, Food = 2, Ant = 3, BreedingBox = 4 };

} // namespace Game::GameFunction::Inventory
