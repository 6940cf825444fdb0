// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colony serial numbers in use in the running game. Colonies are numbered by two counters (the
// species function's for the market's and the board's new colonies, the cabinets' for colonies
// that arrive unnumbered), and a save may hold numbers from before either counter was read back.
// A new number is taken above both counters and above every colony held anywhere, so it is
// never one that another colony carries.
#include <cstdint>

namespace Game::GameFunction {

class GameFunctionManager;

class ColonySerials {
  public:
    // The highest of: both colony counters, and the serial number of every colony in the
    // cabinets, the warehouse and the market's orders. 0 when there is none.
    static std::int32_t Highest(const GameFunctionManager* functions);
};

} // namespace Game::GameFunction
