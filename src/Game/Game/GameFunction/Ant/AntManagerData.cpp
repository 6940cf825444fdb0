// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Ant/AntManagerData.h"

#include <algorithm>

#include "Common/Utils/Runtime/Saturating.h"

namespace Game::GameFunction::Ant {

// Counts colony serials: with last number 3 and floor 9, GenSerialId gives 10. ContinueAbove can
// raise that floor but never lower it.
std::int32_t AntManagerData::GenSerialId() {
    m_serialId = Common::Utils::SaturatingAdd(std::max(m_serialId, m_floor), 1);
    return m_serialId;
}

void AntManagerData::ContinueAbove(std::int32_t floor) {
    m_floor = std::max(m_floor, floor);
}

} // namespace Game::GameFunction::Ant
