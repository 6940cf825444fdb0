// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Ant/AntGrowthModel.h"

#include "Common/Utils/Runtime/Saturating.h"

namespace Game::GameFunction::Ant {

using Common::Utils::SaturateToInt32;
using Common::Utils::SaturatingAdd;
using Common::Utils::SaturatingSub;

// Moves a colony forward by a whole span of days in one step. Apply turns the box and species
// sizes into a capacity, and capacity and workers into a laying rate, then passes a share of each
// stage on: eggs to larvae, larvae to cocoons, cocoons to workers. Queens feed the laying but
// their number does not change.
std::int32_t AntGrowthModel::Capacity(std::int32_t boxSize, std::int32_t speciesSize) {
    // Guards the division, which rounds down: a box of 10 holds 2 workers of size 4.
    if (speciesSize <= 0) return 0;
    return boxSize / speciesSize;
}

float AntGrowthModel::LayingRate(std::int32_t workers, std::int32_t capacity) {
    const float w = static_cast<float>(workers);
    const float k = static_cast<float>(capacity);
    if (w >= k) return 0.1f;
    if (w >= 0.8f * k) return 0.3f;
    if (w >= 0.5f * k) return 0.7f;
    return 1.0f;
}

void AntGrowthModel::Apply(AntInfo& info, std::int32_t days, const AntRaceInfo& race, std::int32_t boxSize) {
    info.Time = SaturatingAdd(info.Time, days);

    const std::int32_t capacity = Capacity(boxSize, race.Size);
    std::int32_t workerBase = info.WorkerNumber;
    float rate;
    // At 1.2 times capacity, say 12 workers for 10 places, laying stops and one worker is taken
    // off before the shares apply.
    if (static_cast<double>(capacity) * 1.2 <= static_cast<double>(info.WorkerNumber)) {
        workerBase = SaturatingSub(info.WorkerNumber, 1);
        rate = 0.0f;
    } else {
        rate = LayingRate(info.WorkerNumber, capacity);
    }

    const float t = static_cast<float>(days);
    const float perEgg = t / static_cast<float>(race.EggTime);
    const float perLarva = t / static_cast<float>(race.LarveTime);
    const float perCocoon = t / static_cast<float>(race.CocoonTime);
    const float perWorker = t / static_cast<float>(race.WorkerTime);

    const float w = static_cast<float>(workerBase);
    const float c = static_cast<float>(info.CocoonNumber);
    const float l = static_cast<float>(info.LarvaNumber);
    const float e = static_cast<float>(info.EggNumber);
    const float q = static_cast<float>(info.QueenNumber);
    const float f = static_cast<float>(race.Fertility);

    // All four sums read the old counts, so brood moves one stage at most per call. With 10
    // workers, 4 cocoons, 7 days and times of 100 and 14, this gives 9.3 + 2 = 11.3, stored as 11.
    const float workers = (1.0f - perWorker) * w + perCocoon * c;
    const float cocoons = (1.0f - perCocoon) * c + perLarva * l;
    const float eggs = (1.0f - perEgg) * e + ((rate * t) * f) * q;
    const float larvae = (1.0f - perLarva) * l + perEgg * e;

    info.WorkerNumber = SaturateToInt32(workers);
    info.CocoonNumber = SaturateToInt32(cocoons);
    info.EggNumber = SaturateToInt32(eggs);
    info.LarvaNumber = SaturateToInt32(larvae);
}

bool AntGrowthModel::Fits(const AntInfo& info, std::int32_t speciesSize, std::int32_t boxSize) {
    // Widened to 64 bits so the product cannot overflow.
    return static_cast<std::int64_t>(info.WorkerNumber) * speciesSize < boxSize;
}

} // namespace Game::GameFunction::Ant
