// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed catalogue of breeding-box types: the room each offers and its price per box.
#include <cstdint>
#include <string>

#include "Engine/Core/Dictionary.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxInfo.h"
#include "Game/GameFunction/BreedingBox/BreedingBoxManagerData.h"
#include "Game/GameFunction/GameFunction.h"

namespace Game::GameFunction::BreedingBox {

class BreedingBoxManager final : public GameFunction<BreedingBoxManagerData> {
  public:
    BreedingBoxManager();

    std::string Name() const override { return "BreedingBoxManager"; }

    // The row of that type, or null when the catalogue has no such key.
    const BreedingBoxInfo* GetBreedingBoxInfo(std::int32_t typeId) const;

    // Coins per box; a type outside the catalogue costs 0 (and logs an error).
    std::int32_t GetPrice(std::int32_t typeId) const;

    Engine::Core::Dictionary<std::int32_t, BreedingBoxInfo> BreedingBoxInfoMap;
};

} // namespace Game::GameFunction::BreedingBox
