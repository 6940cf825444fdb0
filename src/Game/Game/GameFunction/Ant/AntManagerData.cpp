#include "Game/GameFunction/Ant/AntManagerData.h"

#include "Common/Utils/Runtime/Saturating.h"

namespace Game::GameFunction::Ant {

std::int32_t AntManagerData::GenSerialId() {
    m_serialId = Common::Utils::SaturatingAdd(m_serialId, 1);
    return m_serialId;
}

} // namespace Game::GameFunction::Ant
