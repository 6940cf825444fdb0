// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cabinets' saved record: the three cabinets by index and the serial counter for colonies
// that arrive unnumbered (or with a number their cabinet already holds). Only the record changes
// the counter; a loaded game reads it back and counts on from there.
#include <cstdint>

#include "Engine/Core/Dictionary.h"
#include "Game/GameFunction/Cabinet/Cabinet.h"
#include "Game/GameFunction/GameFunctionData.h"

namespace Game::GameFunction::Cabinet {

class CabinetManagerData final : public GameFunctionData {
  public:
    std::int32_t SerialId() const { return m_serialId; }
    std::int32_t GenSerialId();
    // The next number above both this counter and `floor` (the highest number in use).
    std::int32_t GenSerialIdAbove(std::int32_t floor);
    // The next numbers are above `floor` too (a loaded game's highest colony). The saved value
    // changes only when a number is handed out, so a save loaded and saved again is the same.
    void ContinueAbove(std::int32_t floor);

    template <class A> void Describe(A& archive) {
        archive.Member("Cabinets", Cabinets);
        archive.Member("SerialId", m_serialId);
    }

    Engine::Core::Dictionary<std::int32_t, Cabinet> Cabinets;

  private:
    std::int32_t m_floor = 0;
    std::int32_t m_serialId = 1;
};

} // namespace Game::GameFunction::Cabinet
