#include "Game/GameFunction/Cabinet/CabinetManagerData.h"

#include "Common/Utils/Runtime/Saturating.h"

namespace Game::GameFunction::Cabinet {

std::int32_t CabinetManagerData::GenSerialId() {
    m_serialId = Common::Utils::SaturatingAdd(m_serialId, 1);
    return m_serialId;
}

} // namespace Game::GameFunction::Cabinet
