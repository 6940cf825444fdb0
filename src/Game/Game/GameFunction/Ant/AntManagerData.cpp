// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Ant/AntManagerData.h"

#include <algorithm>

#include "Common/Utils/Runtime/Saturating.h"

namespace Game::GameFunction::Ant {

std::int32_t AntManagerData::GenSerialId() {
    m_serialId = Common::Utils::SaturatingAdd(m_serialId, 1);
    return m_serialId;
}

std::int32_t AntManagerData::GenSerialIdAbove(std::int32_t floor) {
    m_serialId = std::max(m_serialId, floor);
    return GenSerialId();
}

} // namespace Game::GameFunction::Ant
