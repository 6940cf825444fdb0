#pragma once
// The saved record of the species function: the last colony serial number handed out. Only
// the record changes it, so a loaded game counts again from 0.
#include <cstdint>

#include "Game/GameFunction/GameFunctionData.h"

namespace Game::GameFunction::Ant {

class AntManagerData final : public GameFunctionData {
  public:
    std::int32_t SerialId() const { return m_serialId; }
    std::int32_t GenSerialId();

    template <class A> void Describe(A& archive) { archive.ReadOnly("SerialId", m_serialId); }

  private:
    std::int32_t m_serialId = 0;
};

} // namespace Game::GameFunction::Ant
