// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An action of the player that the rules refuse (a colony or a box that is not where the action
// needs it): nothing moves, an error line names the colony and the reason, and the player gets a
// notice with the short title and text the caller gives.
#include <string>

namespace Game::GameFunction {

void Refuse(const void* sender, const std::string& title, const std::string& content,
            const std::string& errorLine);

} // namespace Game::GameFunction
