// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value record of one colony. It travels by copy between cabinets, the warehouse, the
// market and the collection board, and the warehouse finds colonies by whole-record equality.
#include <cstdint>

namespace Game::GameFunction::Ant {

struct AntInfo {
    std::int32_t TypeId = 0;
    std::int32_t QueenNumber = 0;
    std::int32_t WorkerNumber = 0;
    std::int32_t EggNumber = 0;
    std::int32_t LarvaNumber = 0;
    std::int32_t CocoonNumber = 0;
    std::int32_t SerialId = 0; // 0: not numbered yet
    std::int32_t Time = 0;     // age in days

    friend bool operator==(const AntInfo&, const AntInfo&) = default;

    // A colony with nothing in it is left out where it is a member (never as a list element).
    static constexpr bool JsonValueRecord = true;
    template <class A> void Describe(A& archive) {
        archive.Member("TypeId", TypeId);
        archive.Member("QueenNumber", QueenNumber);
        archive.Member("WorkerNumber", WorkerNumber);
        archive.Member("EggNumber", EggNumber);
        archive.Member("LarvaNumber", LarvaNumber);
        archive.Member("CocoonNumber", CocoonNumber);
        archive.Member("SerialId", SerialId);
        archive.Member("Time", Time);
    }
};

} // namespace Game::GameFunction::Ant
