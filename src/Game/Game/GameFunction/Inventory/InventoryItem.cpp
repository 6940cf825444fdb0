// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Inventory/InventoryItem.h"

#include "Common/Utils/Runtime/Saturating.h"
#include "Engine/Event/EventService.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/AntAddToInventoryEventArgs.h"
#include "Game/Event/Avatar/IncreaseMoneyEventArgs.h"
#include "Game/Event/BreedingBox/BreedingBoxAddToInventoryEventArgs.h"

namespace Game::GameFunction::Inventory {

using Base::GameEntry;

// Spends units of a counted item and turns them into goods by firing events, so the result reaches
// the warehouse or the purse through their handlers and not through a return value. The count
// drops first, even for an item without a description or of a kind that yields nothing.
void InventoryItem::Used(std::int32_t number) {
    Number = Common::Utils::SaturatingSub(Number, number);
    if (!Info) return;
    switch (Info->ItemType) {
    case InventoryItemType::BreedingBox:
        GameEntry::Event->Fire(
            this, Game::Event::BreedingBoxAddToInventoryEventArgs::Creat(Info->CustomData, number));
        break;
    case InventoryItemType::Ant:
        // Each unit becomes its own colony, so using 3 fires three events.
        for (std::int32_t i = 0; i < number; ++i)
            GameEntry::Event->Fire(this, Game::Event::AntAddToInventoryEventArgs::Creat(Ant::AntInfo{}));
        break;
    case InventoryItemType::Money:
        // CustomData is the coins per unit: 3 units at 50 pay 150 in one event.
        GameEntry::Event->Fire(this, Game::Event::IncreaseMoneyEventArgs::Creat(
                                         Common::Utils::SaturatingMul(number, Info->CustomData)));
        break;
    case InventoryItemType::None:
    case InventoryItemType::Food:
        break;
    }
}

} // namespace Game::GameFunction::Inventory
