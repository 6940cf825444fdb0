// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player moves a cabinet colony back to the warehouse.
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include <cstdint>

#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class StorageAntEventArgs final : public Engine::Event::Pooled<StorageAntEventArgs, GameEventArgs> {
  public:
    std::int32_t CabinetIndex{};
    std::int32_t SerialId{};

    static StorageAntEventArgs* Creat(std::int32_t cabinetIndex, std::int32_t serialId) {
        StorageAntEventArgs* e = Acquire();
        e->CabinetIndex = cabinetIndex;
        e->SerialId = serialId;
        return e;
    }

    void Clear() override {
        CabinetIndex = 0;
        SerialId = 0;
    }
};

} // namespace Game::Event
