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
};

} // namespace Game::GameFunction::Ant
