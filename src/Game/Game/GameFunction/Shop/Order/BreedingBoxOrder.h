#pragma once
// An order selling a number of breeding boxes of one type.
#include <cstdint>
#include <memory>

#include "Game/GameFunction/Shop/Order/OrderBase.h"

namespace Game::GameFunction::Shop {

class BreedingBoxOrder final : public OrderBase {
  public:
    BreedingBoxOrder() = default;

    std::int32_t BreedingBoxTypeId = 0;
    std::int32_t Number = 0;

    // Priced at number times the box type's price, saturated at the int32 bounds.
    static std::shared_ptr<BreedingBoxOrder> Creat(std::int32_t breedingBoxTypeId, std::int32_t number);
    static std::shared_ptr<BreedingBoxOrder> CreatMyOrder(std::int32_t breedingBoxTypeId,
                                                          std::int32_t number);
};

} // namespace Game::GameFunction::Shop
