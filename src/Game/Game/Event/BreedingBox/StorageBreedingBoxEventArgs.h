// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Boxes stored (defined for completeness; nothing fires it).
// Creat takes one argument per payload member, in order; Clear and construction empty them.
#include <cstdint>

#include "Game/Event/GameEventArgs.h"

namespace Game::Event {

class StorageBreedingBoxEventArgs final
    : public Engine::Event::Pooled<StorageBreedingBoxEventArgs, GameEventArgs> {
  public:
    std::int32_t TypeId{};
    std::int32_t Number{};

    static StorageBreedingBoxEventArgs* Creat(std::int32_t typeId, std::int32_t number) {
        StorageBreedingBoxEventArgs* e = Acquire();
        e->TypeId = typeId;
        e->Number = number;
        return e;
    }

    void Clear() override {
        TypeId = 0;
        Number = 0;
    }
};

} // namespace Game::Event
