// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weeks the colonies in the cabinets have lived, as far as they are known: recorded when a
// week passes (before and after each colony ages) and kept beside the save under its own key of
// the settings store, written in the save's own transaction, so the eight saved texts stay as they
// are and the history never runs ahead of the save it belongs to.
//
// A colony is known by its serial number and species; a track whose colony turns out younger than
// its last week (numbers restarted, another colony) starts again. Tracks keep the latest MaxWeeks
// weeks; a save keeps only the tracks of colonies still held in the cabinets or the warehouse.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Dictionary.h"
#include "Game/GameFunction/Ant/ColonyOutlook.h"

namespace Game::GameFunction::Ant {
class Ant;
}

namespace Game::GameFunction::Cabinet {

class Cabinet;

struct ColonyTrack {
    std::int32_t TypeId = 0;
    std::vector<Ant::ColonyWeek> Weeks;

    template <class A> void Describe(A& archive) {
        archive.Member("TypeId", TypeId);
        archive.Member("Weeks", Weeks);
    }
};

struct ColonyHistoryData {
    Engine::Core::Dictionary<std::int32_t, ColonyTrack> Colonies;

    template <class A> void Describe(A& archive) { archive.Member("Colonies", Colonies); }
};

class ColonyHistory {
  public:
    static constexpr const char* StoreKey = "History.Colonies";
    static constexpr std::size_t MaxWeeks = 104;

    // Notes the colony as it stands now.
    void Record(const Ant::Ant& colony);
    void Record(const Cabinet& cabinet);
    // The recorded weeks of this colony before its present age, oldest first.
    std::vector<Ant::ColonyWeek> Before(const Ant::AntInfo& colony) const;

    // Reads the history kept with the save (none or unreadable: an empty history, and a log line).
    void Load();
    // Hands the history, pruned to the colonies `held` (serial numbers), to the settings store;
    // the save's commit writes it.
    void Save(const std::vector<std::int32_t>& held);
    void Clear() { m_data = {}; }

    std::string ToText() const;
    // False (and the history left empty) when the text is not a history.
    bool FromText(const std::string& text);

  private:
    ColonyHistoryData m_data;
};

} // namespace Game::GameFunction::Cabinet
