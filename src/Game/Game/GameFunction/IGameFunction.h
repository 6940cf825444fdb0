// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What GameFunctionManager drives: one object per area of play, saved, cleared and initialised
// in the manager's fixed order.
#include <optional>
#include <string>

namespace Game::GameFunction {

class IGameFunction {
  public:
    virtual ~IGameFunction() = default;
    // Hands its record to the save store; returns the text it handed (none when it has no record),
    // which is what the next "changed since the last save" compares with.
    virtual std::optional<std::string> Save() = 0;
    virtual void Clear() = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void Init() = 0;
    // The text its record would be saved as (none before Init): what "changed since the last save"
    // is measured by.
    virtual std::optional<std::string> Record() const { return std::nullopt; }
};

} // namespace Game::GameFunction
