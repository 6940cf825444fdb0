// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player moves a cabinet colony into a box of another type.
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include <cstdint>

#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class ReplaceAntBoxEventArgs final : public Engine::Event::Pooled<ReplaceAntBoxEventArgs, GameEventArgs> {
  public:
    std::int32_t SerialID{};
    std::int32_t CabinetIndex{};
    std::int32_t BreedingBoxTypeId{};

    static ReplaceAntBoxEventArgs* Creat(std::int32_t serialId, std::int32_t cabinetIndex,
                                         std::int32_t breedingBoxTypeId) {
        ReplaceAntBoxEventArgs* e = Acquire();
        e->SerialID = serialId;
        e->CabinetIndex = cabinetIndex;
        e->BreedingBoxTypeId = breedingBoxTypeId;
        return e;
    }

    void Clear() override {
        SerialID = 0;
        CabinetIndex = 0;
        BreedingBoxTypeId = 0;
    }
};

} // namespace Game::Event
