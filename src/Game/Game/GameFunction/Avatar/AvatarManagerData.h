// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's purse and calendar: coins (may go negative) and days played.
#include <cstdint>

#include "Game/GameFunction/GameFunctionData.h"

namespace Game::GameFunction::Avatar {

class AvatarManagerData final : public GameFunctionData {
  public:
    std::int32_t Money = 0;
    std::int32_t Time = 0;

    template <class A> void Describe(A& archive) {
        archive.Member("Money", Money);
        archive.Member("Time", Time);
    }
};

} // namespace Game::GameFunction::Avatar
