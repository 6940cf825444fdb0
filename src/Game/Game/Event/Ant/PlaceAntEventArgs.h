// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player places a warehouse colony into a cabinet, in a box of the given type.
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include <cstdint>
#include <optional>

#include "Game/Event/GameEventArgs.h"
#include "Game/GameFunction/Ant/AntInfo.h"

namespace Game::Event {

class PlaceAntEventArgs final : public Engine::Event::Pooled<PlaceAntEventArgs, GameEventArgs> {
  public:
    std::optional<Game::GameFunction::Ant::AntInfo> Info{};
    std::int32_t CabinetIndex{};
    std::int32_t BreedingBoxTypeId{};

    static PlaceAntEventArgs* Creat(const Game::GameFunction::Ant::AntInfo& info, std::int32_t cabinetIndex,
                                    std::int32_t breedingBoxTypeId) {
        PlaceAntEventArgs* e = Acquire();
        e->Info = info;
        e->CabinetIndex = cabinetIndex;
        e->BreedingBoxTypeId = breedingBoxTypeId;
        return e;
    }

    void Clear() override {
        Info.reset();
        CabinetIndex = 0;
        BreedingBoxTypeId = 0;
    }
};

} // namespace Game::Event
