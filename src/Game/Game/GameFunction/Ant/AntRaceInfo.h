// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of the species catalogue: stage times, room per worker, laying rate and prices.
#include <cstdint>
#include <string>

namespace Game::GameFunction::Ant {

struct AntRaceInfo {
    std::int32_t RaceTypeId = 0;
    std::string Name;
    std::int32_t EggTime = 0;
    std::int32_t LarveTime = 0;
    std::int32_t CocoonTime = 0;
    std::int32_t WorkerTime = 0;
    std::int32_t Size = 0;
    std::int32_t RarityLevel = 0;
    std::int32_t Fertility = 0;
    std::int32_t QueenPrice = 0;
    std::int32_t WorkerPrice = 0;
};

} // namespace Game::GameFunction::Ant
