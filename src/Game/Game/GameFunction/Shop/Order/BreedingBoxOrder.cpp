// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Shop/Order/BreedingBoxOrder.h"

#include "Common/Utils/Runtime/Saturating.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManager.h"
#include "Game/GameFunction/GameFunctionManager.h"

namespace Game::GameFunction::Shop {

// Builds sale orders for a lot of breeding boxes: Creat fixes type, count and total price, and
// CreatMyOrder adds only the player's mark.
std::shared_ptr<BreedingBoxOrder> BreedingBoxOrder::Creat(std::int32_t breedingBoxTypeId,
                                                          std::int32_t number) {
    auto order = std::make_shared<BreedingBoxOrder>();
    order->BreedingBoxTypeId = breedingBoxTypeId;
    order->Number = number;
    auto* functions = Base::GameEntry::Function;
    auto* boxes = functions ? functions->GetFunction<BreedingBox::BreedingBoxManager>() : nullptr;
    const std::int32_t unitPrice = boxes ? boxes->GetPrice(breedingBoxTypeId) : 0;
    // Price is for the whole lot: 10 boxes at 30 give 300, while 10 at 300,000,000 stop at
    // 2,147,483,647 instead of wrapping. A missing manager makes the unit price, and so the lot,
    // 0.
    order->Price = Common::Utils::SaturatingMul(number, unitPrice);
    return order;
}

std::shared_ptr<BreedingBoxOrder> BreedingBoxOrder::CreatMyOrder(std::int32_t breedingBoxTypeId,
                                                                 std::int32_t number) {
    auto order = Creat(breedingBoxTypeId, number);
    order->OwnerIsPlayer = true;
    return order;
}

} // namespace Game::GameFunction::Shop
