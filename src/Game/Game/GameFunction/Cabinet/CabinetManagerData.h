#pragma once
// The cabinets' saved record: the three cabinets by index and the serial counter for colonies
// that arrive unnumbered. Only the record changes the counter, so a loaded game restarts it at 1.
#include <cstdint>

#include "Engine/Core/Dictionary.h"
#include "Game/GameFunction/Cabinet/Cabinet.h"
#include "Game/GameFunction/GameFunctionData.h"

namespace Game::GameFunction::Cabinet {

class CabinetManagerData final : public GameFunctionData {
  public:
    std::int32_t SerialId() const { return m_serialId; }
    std::int32_t GenSerialId();

    template <class A> void Describe(A& archive) {
        archive.Member("Cabinets", Cabinets);
        archive.ReadOnly("SerialId", m_serialId);
    }

    Engine::Core::Dictionary<std::int32_t, Cabinet> Cabinets;

  private:
    std::int32_t m_serialId = 1;
};

} // namespace Game::GameFunction::Cabinet
