// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colony standing in a cabinet: its record, the cabinet that holds it and the box it lives
// in. Aging it runs the growth model and writes a one-line report of what changed.
#include <cstdint>
#include <string_view>

#include "Game/GameFunction/Ant/AntInfo.h"
#include "Game/GameFunction/Ant/TimePassedObject.h"

namespace Game::GameFunction::Ant {

class Ant final : public TimePassedObject {
  public:
    static Ant Creat(const AntInfo& info, std::int32_t breedingBoxTypeId);

    std::int32_t SerialId() const { return Info.SerialId; }
    std::int32_t AntTypeId() const { return Info.TypeId; }
    std::int32_t Number() const;

    void TimePassed(int days) override;

    // "=", "↑" (rose) or "↓" (fell) from `before` to `after`.
    static std::string_view CompareToString(std::int32_t before, std::int32_t after);

    template <class A> void Describe(A& archive) {
        archive.Member("Info", Info);
        archive.Member("CabinetIndex", CabinetIndex);
        archive.Member("BreedingBoxTypeId", BreedingBoxTypeId);
        archive.ReadOnly("SerialId", SerialId());
        archive.ReadOnly("AntTypeId", AntTypeId());
        archive.ReadOnly("Number", Number());
    }

    AntInfo Info;
    std::int32_t CabinetIndex = 0;
    std::int32_t BreedingBoxTypeId = 0;
};

} // namespace Game::GameFunction::Ant
