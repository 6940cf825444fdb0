// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every saved record of a game function. Records are plain objects that describe their
// members for the save (see Engine/Json/Archive.h) and can be constructed without arguments.
namespace Game::GameFunction {

class GameFunctionData {
  public:
    virtual ~GameFunctionData() = default;
};

} // namespace Game::GameFunction
