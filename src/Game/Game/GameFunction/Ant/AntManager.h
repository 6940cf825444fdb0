// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The species catalogue, the colony serial counter, the random colony generator, the price rule
// and the weekly growth step. The registered game function serves look-ups, numbering and
// prices; the class-wide Instance (same catalogue, never registered) ages the colonies.
#include <cstdint>
#include <string>

#include "Engine/Core/Dictionary.h"
#include "Game/GameFunction/Ant/AntInfo.h"
#include "Game/GameFunction/Ant/AntManagerData.h"
#include "Game/GameFunction/Ant/AntRaceInfo.h"
#include "Game/GameFunction/GameFunction.h"

namespace Game::GameFunction::Ant {

class AntManager final : public GameFunction<AntManagerData> {
  public:
    AntManager();

    std::string Name() const override { return "AntManager"; }
    // A loaded game counts on above every colony its save holds (the functions before this one
    // are loaded by then): an older save's counter may be behind them.
    void Load() override;

    static AntManager& Instance();

    // The row of that species, or null when the catalogue has no such key.
    const AntRaceInfo* GetRaceInfo(std::int32_t typeId) const;

    // Queens and workers at the species' prices; brood is worth nothing. A species outside the
    // catalogue costs 0 (and logs an error).
    std::int32_t GetPrice(const AntInfo& info) const;

    // The colony as the log names it: "编号2的日本弓背蚁".
    std::string ColonyName(const AntInfo& info) const;

    // One queen of a random species, one day old, with a number no colony in the game carries.
    AntInfo GenRandomAntInfo();

    // Ages `info` by `intervalTime` days in a box of the given type. A colony whose species or
    // box type is unknown does not age (and logs an error naming it): the result is false.
    bool UpdateAntInfo(AntInfo& info, std::int32_t intervalTime, std::int32_t breedingBoxTypeId) const;

    Engine::Core::Dictionary<std::int32_t, AntRaceInfo> AntRaceInfoMap;
};

} // namespace Game::GameFunction::Ant
