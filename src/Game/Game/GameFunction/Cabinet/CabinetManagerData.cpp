// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Cabinet/CabinetManagerData.h"

#include <algorithm>

#include "Common/Utils/Runtime/Saturating.h"

namespace Game::GameFunction::Cabinet {

// Hands out colony numbers one above the larger of the saved counter and the unsaved floor:
// counter 1 with floor 40 gives 41, which becomes the new counter.
std::int32_t CabinetManagerData::GenSerialId() {
    m_serialId = Common::Utils::SaturatingAdd(std::max(m_serialId, m_floor), 1);
    return m_serialId;
}

void CabinetManagerData::ContinueAbove(std::int32_t floor) {
    m_floor = std::max(m_floor, floor);
}

std::int32_t CabinetManagerData::GenSerialIdAbove(std::int32_t floor) {
    m_serialId = std::max(m_serialId, floor);
    return GenSerialId();
}

} // namespace Game::GameFunction::Cabinet
