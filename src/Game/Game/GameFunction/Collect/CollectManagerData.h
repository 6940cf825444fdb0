#pragma once
// The saved trip allowance. MaxTime and RecoveryTime are not their type's default, so a save
// that left them out (written as 0) reads them back as 3 and 7.
#include <cstdint>

#include "Game/GameFunction/GameFunction.h"

namespace Game::GameFunction::Collect {

class CollectManagerData final : public GameFunctionData {
  public:
    std::int32_t CurrentTime = 0;
    std::int32_t MaxTime = 3;
    std::int32_t Timer = 0;
    std::int32_t RecoveryTime = 7;
};

} // namespace Game::GameFunction::Collect
