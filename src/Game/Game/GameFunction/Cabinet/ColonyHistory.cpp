// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/Cabinet/ColonyHistory.h"

#include <algorithm>
#include <vector>

#include "Common/Utils/Runtime/Extension/Json/JsonHelper.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/SettingStore.h"
#include "Game/Base/GameEntry.h"
#include "Game/GameFunction/Ant/Ant.h"
#include "Game/GameFunction/Cabinet/Cabinet.h"

namespace Game::GameFunction::Cabinet {

// Keeps one track of weeks per colony serial number and turns the whole set to and from JSON text
// in the settings store. Recording appends in time order and trims old weeks, so a reader gets
// them oldest first without sorting. Loading replaces everything in memory, and saving prunes
// memory as well as the stored text.
void ColonyHistory::Record(const Ant::Ant& colony) {
    const Ant::ColonyWeek now = Ant::ColonyWeek::Of(colony.Info);
    ColonyTrack& track = m_data.Colonies[colony.SerialId()];
    // A serial seen for the first time gets an empty track of species 0 from the lookup above, and
    // takes its species here. A track ending at time 30 is also dropped when the colony now stands
    // at 5, which keeps times ascending.
    if (track.TypeId != colony.Info.TypeId || (!track.Weeks.empty() && track.Weeks.back().Time > now.Time)) {
        track.TypeId = colony.Info.TypeId;
        track.Weeks.clear();
    }
    // Recording twice at the same age overwrites the last entry, so a time appears once.
    if (!track.Weeks.empty() && track.Weeks.back().Time == now.Time)
        track.Weeks.back() = now;
    else
        track.Weeks.push_back(now);
    // Drops from the front, the oldest: with 105 weeks, one goes.
    if (track.Weeks.size() > MaxWeeks)
        track.Weeks.erase(track.Weeks.begin(), track.Weeks.end() - static_cast<std::ptrdiff_t>(MaxWeeks));
}

void ColonyHistory::Record(const Cabinet& cabinet) {
    for (const Ant::Ant& colony : cabinet.Ants)
        Record(colony);
}

std::vector<Ant::ColonyWeek> ColonyHistory::Before(const Ant::AntInfo& colony) const {
    const ColonyTrack* track = m_data.Colonies.Find(colony.SerialId);
    if (!track || track->TypeId != colony.TypeId) return {};
    std::vector<Ant::ColonyWeek> out;
    // The comparison is strict, so a week already recorded at the colony's present age is left
    // out.
    for (const Ant::ColonyWeek& week : track->Weeks)
        if (week.Time < colony.Time) out.push_back(week);
    return out;
}

std::string ColonyHistory::ToText() const {
    return Common::Utils::JsonHelper::ToJson(m_data);
}

bool ColonyHistory::FromText(const std::string& text) {
    std::string error;
    std::vector<Engine::Json::SkippedElement> skipped;
    auto data = Common::Utils::JsonHelper::ToObject<ColonyHistoryData>(text, &error, &skipped);
    // A week that cannot be read spoils the track it belongs to: the history starts again
    // rather than draw a chart with a gap in it.
    if (data && !skipped.empty()) {
        error = skipped.front().Reason;
        data.reset();
    }
    if (!data) {
        m_data = {};
        Engine::Log::Error(std::string("蚁群历史") + StoreKey + "无法读取(" + error + "),从现在开始记录");
        return false;
    }
    m_data = std::move(*data);
    return true;
}

void ColonyHistory::Load() {
    // Emptied first, so a missing store or key cannot leave another game's weeks behind.
    m_data = {};
    auto* store = Base::GameEntry::Setting;
    if (!store) return;
    if (std::optional<std::string> text = store->Get(StoreKey)) FromText(*text);
}

void ColonyHistory::Save(const std::vector<std::int32_t>& held) {
    auto* store = Base::GameEntry::Setting;
    if (!store) return;
    ColonyHistoryData kept;
    for (const auto& [serial, track] : m_data.Colonies)
        if (std::find(held.begin(), held.end(), serial) != held.end()) kept.Colonies[serial] = track;
    m_data = std::move(kept);
    store->Set(StoreKey, ToText());
}

} // namespace Game::GameFunction::Cabinet
