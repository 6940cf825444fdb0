// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Humidity of a breeding box; carried in the catalogue, read by no rule.
namespace Game::GameFunction::BreedingBox {

enum class HumidType : int { Low = 0, Middle = 1, High = 2 };

} // namespace Game::GameFunction::BreedingBox
