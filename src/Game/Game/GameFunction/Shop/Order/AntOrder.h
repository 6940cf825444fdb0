#pragma once
// An order selling one colony; it carries its own copy of the colony record.
#include <memory>

#include "Game/GameFunction/Ant/AntInfo.h"
#include "Game/GameFunction/Shop/Order/OrderBase.h"

namespace Game::GameFunction::Shop {

class AntOrder final : public OrderBase {
  public:
    AntOrder() = default;

    Ant::AntInfo Info{};

    // Priced by the species catalogue (queens and workers); not numbered until listed.
    static std::shared_ptr<AntOrder> Creat(const Ant::AntInfo& info);
    // The same, listed by the player.
    static std::shared_ptr<AntOrder> CreatMyOrder(const Ant::AntInfo& info);
};

} // namespace Game::GameFunction::Shop
