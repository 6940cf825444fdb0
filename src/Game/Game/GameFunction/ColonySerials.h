// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colony serial numbers in use in the running game. Colonies are numbered by two counters (the
// species function's for the market's and the board's new colonies, the cabinets' for colonies
// that arrive unnumbered), which overlap by design: numbers pick out a colony only inside one
// cabinet. A save may hold numbers from before either counter was read back, so a loaded game
// continues each counter above every colony it holds, and a colony entering a cabinet that
// already holds its number is given one above every colony held anywhere.
#include <cstdint>

namespace Game::GameFunction {

class GameFunctionManager;

class ColonySerials {
  public:
    // The highest serial number of a colony in the cabinets, the warehouse or the market's
    // orders (of the functions loaded so far). 0 when there is none.
    static std::int32_t HighestHeld(const GameFunctionManager* functions);
};

} // namespace Game::GameFunction
