// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved description of a cabinet. Level and Size are kept in the save but no rule uses them.
#include <cstdint>

namespace Game::GameFunction::Cabinet {

struct CabinetInfo {
    std::int32_t Index = 0;
    std::int32_t Level = 0;
    std::int32_t Size = 0;

    template <class A> void Describe(A& archive) {
        archive.Member("Index", Index);
        archive.Member("Level", Level);
        archive.Member("Size", Size);
    }
};

} // namespace Game::GameFunction::Cabinet
