// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Cabinet/Cabinet.h"

#include <algorithm>

#include "Engine/Event/EventService.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/Ant/AntAddToInventoryEventArgs.h"
#include "Game/Event/BreedingBox/BreedingBoxAddToInventoryEventArgs.h"
#include "Game/Event/BreedingBox/BreedingBoxRemoveFromInventoryEventArgs.h"
#include "Game/Event/Shop/UpAntOrderEventArgs.h"
#include "Game/GameFunction/Shop/Order/AntOrder.h"

namespace Game::GameFunction::Cabinet {

using Base::GameEntry;

// Keeps the colonies of one shelf and carries out the moves asked of it by serial number. Each
// move looks the colony up, changes the list and fires events so that the warehouse or the market
// takes over what left. Every change also raises m_revision, while a failed lookup returns false
// before anything is changed or fired. Serial numbers are not checked for duplicates here;
// CabinetManager settles that before it calls PlaceAnt.
void Cabinet::PlaceAnt(const Ant::AntInfo& antInfo, std::int32_t breedingBoxTypeId) {
    Ant::Ant ant = Ant::Ant::Creat(antInfo, breedingBoxTypeId);
    ant.CabinetIndex = Index();
    Ants.push_back(std::move(ant));
    ++m_revision;
}

std::vector<Ant::Ant>::iterator Cabinet::GetAnt(std::int32_t serialId) {
    return std::find_if(Ants.begin(), Ants.end(),
                        [serialId](const Ant::Ant& a) { return a.Info.SerialId == serialId; });
}

const Ant::Ant* Cabinet::FindAnt(std::int32_t serialId) const {
    auto found = std::find_if(Ants.begin(), Ants.end(),
                              [serialId](const Ant::Ant& a) { return a.Info.SerialId == serialId; });
    return found == Ants.end() ? nullptr : &*found;
}

bool Cabinet::StorageAnt(std::int32_t serialId) {
    auto found = GetAnt(serialId);
    if (found == Ants.end()) return false;
    // The colony and its box type are copied out first, because erase destroys the element and
    // invalidates the iterator.
    const Ant::AntInfo colony = found->Info;
    const std::int32_t box = found->BreedingBoxTypeId;
    Ants.erase(found);
    ++m_revision;
    // By now the colony has left the list, so a handler that looks at this cabinet does not find
    // it in both places.
    GameEntry::Event->Fire(this, Game::Event::AntAddToInventoryEventArgs::Creat(colony));
    GameEntry::Event->Fire(this, Game::Event::BreedingBoxAddToInventoryEventArgs::Creat(box, 1));
    return true;
}

bool Cabinet::PackAnt(std::int32_t serialId) {
    auto found = GetAnt(serialId);
    if (found == Ants.end()) return false;
    const Ant::AntInfo colony = found->Info;
    const std::int32_t box = found->BreedingBoxTypeId;
    Ants.erase(found);
    ++m_revision;
    // Only the colony goes into the order; its box is handed back separately by the next event.
    GameEntry::Event->Fire(this,
                           Game::Event::UpAntOrderEventArgs::Creat(Shop::AntOrder::CreatMyOrder(colony)));
    GameEntry::Event->Fire(this, Game::Event::BreedingBoxAddToInventoryEventArgs::Creat(box, 1));
    return true;
}

bool Cabinet::ReplaceAntBox(std::int32_t serialId, std::int32_t breedingBoxTypeId) {
    auto found = GetAnt(serialId);
    if (found == Ants.end()) return false;
    // Stock is not checked here: CabinetManager makes sure that a box of the new type is held
    // before it calls this.
    GameEntry::Event->Fire(this,
                           Game::Event::BreedingBoxRemoveFromInventoryEventArgs::Creat(breedingBoxTypeId, 1));
    // This must come before the assignment below, which overwrites the old type that is being
    // returned.
    GameEntry::Event->Fire(
        this, Game::Event::BreedingBoxAddToInventoryEventArgs::Creat(found->BreedingBoxTypeId, 1));
    found->BreedingBoxTypeId = breedingBoxTypeId;
    ++m_revision;
    return true;
}

void Cabinet::TimePassed(int days) {
    // The last report is cleared first, or each week's notice would repeat the earlier ones.
    TimePassedMessage.clear();
    TimePassedLines.clear();
    ++m_revision;
    for (Ant::Ant& ant : Ants) {
        ant.TimePassed(days);
        // A colony that could not age reports nothing (its error line says why).
        if (ant.TimePassedMessage.empty()) continue;
        // Text and phrases are gathered in placement order. Of three colonies with one silent, the
        // text gets two entries, each ended by a line break.
        TimePassedMessage += ant.TimePassedMessage;
        TimePassedMessage += '\n';
        TimePassedLines.insert(TimePassedLines.end(), ant.TimePassedLines.begin(), ant.TimePassedLines.end());
    }
}

} // namespace Game::GameFunction::Cabinet
