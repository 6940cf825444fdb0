// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved record of the species function: the last colony serial number handed out. Only
// the record changes it; a loaded game reads it back and counts on from there.
#include <cstdint>

#include "Game/GameFunction/GameFunctionData.h"

namespace Game::GameFunction::Ant {

class AntManagerData final : public GameFunctionData {
  public:
    std::int32_t SerialId() const { return m_serialId; }
    std::int32_t GenSerialId();
    // The next numbers are above `floor` too (a loaded game's highest colony). The saved value
    // changes only when a number is handed out, so a save loaded and saved again is the same.
    void ContinueAbove(std::int32_t floor);

    template <class A> void Describe(A& archive) { archive.Member("SerialId", m_serialId); }

  private:
    std::int32_t m_floor = 0;
    std::int32_t m_serialId = 0;
};

} // namespace Game::GameFunction::Ant
