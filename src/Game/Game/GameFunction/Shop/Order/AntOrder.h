// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An order selling one colony; it carries its own copy of the colony record.
#include <memory>
#include <string_view>

#include "Game/GameFunction/Ant/AntInfo.h"
#include "Game/GameFunction/Shop/Order/OrderBase.h"

namespace Game::GameFunction::Shop {

class AntOrder final : public OrderBase {
  public:
    AntOrder() = default;

    static constexpr std::string_view JsonTypeName = "Game.GameFunction.Shop.AntOrder, Game.Runtime";

    Ant::AntInfo Info{};

    void Describe(Engine::Json::Archive& a) override {
        OrderBase::Describe(a);
        a.Member("Info", Info);
    }

    // Priced by the species catalogue (queens and workers); not numbered until listed.
    static std::shared_ptr<AntOrder> Creat(const Ant::AntInfo& info);
    // The same, listed by the player.
    static std::shared_ptr<AntOrder> CreatMyOrder(const Ant::AntInfo& info);
};

} // namespace Game::GameFunction::Shop
