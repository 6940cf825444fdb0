// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shelf of placed colonies, in placement order, without a capacity limit. It moves colonies
// out to the warehouse or the market by firing events, and ages them when a week passes.
#include <cstdint>
#include <vector>

#include "Game/GameFunction/Ant/Ant.h"
#include "Game/GameFunction/Ant/TimePassedObject.h"
#include "Game/GameFunction/Cabinet/CabinetInfo.h"

namespace Game::GameFunction::Cabinet {

class Cabinet final : public Ant::TimePassedObject {
  public:
    std::int32_t Index() const { return info.Index; }

    void PlaceAnt(const Ant::AntInfo& antInfo, std::int32_t breedingBoxTypeId);
    // The first colony in placement order with that serial number, or null.
    const Ant::Ant* FindAnt(std::int32_t serialId) const;
    bool Holds(std::int32_t serialId) const { return FindAnt(serialId) != nullptr; }
    // The colony and its box go back to the warehouse. False (nothing fired) when no colony of
    // this cabinet has the number; so for the two below.
    bool StorageAnt(std::int32_t serialId);
    // The colony goes on sale as the player's order; its box goes back to the warehouse.
    bool PackAnt(std::int32_t serialId);
    // Takes a box of the new type from the warehouse and returns the old one.
    bool ReplaceAntBox(std::int32_t serialId, std::int32_t breedingBoxTypeId);

    void TimePassed(int days) override;

    // Counts the changes made through this class (placing, taking out, a box change, a week), so
    // that a view can tell a change without comparing every colony. Not saved.
    std::uint64_t Revision() const { return m_revision; }

    template <class A> void Describe(A& archive) {
        archive.Member("Ants", Ants);
        archive.Member("info", info);
        archive.ReadOnly("Index", Index());
    }

    std::vector<Ant::Ant> Ants;
    CabinetInfo info;

  private:
    std::uint64_t m_revision = 0;
    // The first colony in placement order with that serial number, or the end.
    std::vector<Ant::Ant>::iterator GetAnt(std::int32_t serialId);
};

} // namespace Game::GameFunction::Cabinet
