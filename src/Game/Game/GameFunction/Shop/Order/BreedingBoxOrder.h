// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An order selling a number of breeding boxes of one type.
#include <cstdint>
#include <memory>
#include <string_view>

#include "Game/GameFunction/Shop/Order/OrderBase.h"

namespace Game::GameFunction::Shop {

class BreedingBoxOrder final : public OrderBase {
  public:
    BreedingBoxOrder() = default;

    static constexpr std::string_view JsonTypeName = "Game.GameFunction.Shop.BreedingBoxOrder, Game.Runtime";

    std::int32_t BreedingBoxTypeId = 0;
    std::int32_t Number = 0;

    void Describe(Engine::Json::Archive& a) override {
        OrderBase::Describe(a);
        a.Member("BreedingBoxTypeId", BreedingBoxTypeId);
        a.Member("Number", Number);
    }

    // Priced at number times the box type's price, saturated at the int32 bounds.
    static std::shared_ptr<BreedingBoxOrder> Creat(std::int32_t breedingBoxTypeId, std::int32_t number);
    static std::shared_ptr<BreedingBoxOrder> CreatMyOrder(std::int32_t breedingBoxTypeId,
                                                          std::int32_t number);
};

} // namespace Game::GameFunction::Shop
