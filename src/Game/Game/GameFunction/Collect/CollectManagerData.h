// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved trip allowance. MaxTime and RecoveryTime are not their type's default, so a save
// that left them out (written as 0) reads them back as 3 and 7.
#include <cstdint>

#include "Engine/Json/Archive.h"
#include "Game/GameFunction/GameFunctionData.h"

namespace Game::GameFunction::Collect {

class CollectManagerData final : public GameFunctionData {
  public:
    std::int32_t CurrentTime = 0;
    std::int32_t MaxTime = 3;
    std::int32_t Timer = 0;
    std::int32_t RecoveryTime = 7;

    void Describe(Engine::Json::Archive& a) {
        a.Member("CurrentTime", CurrentTime);
        a.Member("MaxTime", MaxTime);
        a.Member("Timer", Timer);
        a.Member("RecoveryTime", RecoveryTime);
    }
};

} // namespace Game::GameFunction::Collect
