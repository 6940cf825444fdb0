// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the colony screens read from the game functions, looked up at the moment of use: the
// cabinets' storage may move between frames (a load, a colony placed), so screens keep a cabinet's
// index and a colony's serial number rather than pointers into it.
#include <cstdint>
#include <string>
#include <vector>

#include <optional>

#include "Game/GameFunction/Ant/AntInfo.h"
#include "Game/GameFunction/Ant/ColonyOutlook.h"

namespace Game::GameFunction::Cabinet {
class Cabinet;
}
namespace Game::GameFunction::Ant {
class Ant;
}

namespace Game::UI {

struct BreedingBoxOption {
    std::int32_t TypeId = 0;
    std::string Name;
};

class ColonyLookup {
  public:
    static GameFunction::Cabinet::Cabinet* FindCabinet(std::int32_t cabinetIndex);
    // A number that changes whenever the cabinet's colonies (or where the cabinets are kept) may
    // have changed; none without the cabinet. So for the warehouse's colonies and boxes.
    static std::optional<std::uint64_t> CabinetRevision(std::int32_t cabinetIndex);
    static std::optional<std::uint64_t> WarehouseRevision();
    // The first colony of that cabinet with that serial number, as the cabinets act on it.
    static const GameFunction::Ant::Ant* FindColony(std::int32_t cabinetIndex, std::int32_t serialId);
    // The species' name, or empty when the catalogue has no such species.
    static std::string SpeciesName(std::int32_t typeId);
    static std::string BoxName(std::int32_t typeId);
    // "{0}后{1}工": the queens and workers as rows show them (StringUtility::CountText).
    static std::string QueensAndWorkers(const GameFunction::Ant::AntInfo& colony);
    // Every box type the warehouse holds that the colony fits in, in the warehouse's order:
    // its workers need strictly less room than the box offers.
    static std::vector<BreedingBoxOption> FittingBoxes(const GameFunction::Ant::AntInfo& colony);
    // What the growth chart shows of a colony standing in a cabinet: its recorded weeks and its
    // next weeks in its box and in the best-fitting larger box held. None without the catalogues.
    static std::optional<GameFunction::Ant::ColonyOutlookData> Outlook(const GameFunction::Ant::Ant& colony);
};

} // namespace Game::UI
