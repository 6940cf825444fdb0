// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sale order on the market: one colony or a lot of breeding boxes at a price fixed when the
// order is made. Orders are shared by reference between the market's lists, the market events
// and the screen rows; the lists find them by identity, never by serial number.
#include <cstdint>
#include <memory>

#include "Engine/Json/Archive.h"

namespace Game::GameFunction::Shop {

class OrderBase {
  public:
    virtual ~OrderBase() = default;

    std::int32_t SerialId = 0; // 0: not numbered yet
    bool OwnerIsPlayer = false;
    std::int32_t Price = 0;

    virtual void Describe(Engine::Json::Archive& a) {
        a.Member("SerialId", SerialId);
        a.Member("OwnerIsPlayer", OwnerIsPlayer);
        a.Member("Price", Price);
    }

  protected:
    OrderBase() = default;
    OrderBase(const OrderBase&) = default;
    OrderBase& operator=(const OrderBase&) = default;
};

using OrderPtr = std::shared_ptr<OrderBase>;

} // namespace Game::GameFunction::Shop
