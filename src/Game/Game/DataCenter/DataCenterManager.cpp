// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/DataCenter/DataCenterManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Phrase.h"
#include "Engine/Event/EventService.h"
#include "Engine/Json/Archive.h"
#include "Game/Base/GameEntry.h"
#include "Game/DataCenter/SerializeDataManager.h"
#include "Game/Event/NoticePopupEventArgs.h"

namespace Game::DataCenter {

// Forwards loading and saving to a store that exists only after Init; until then loads give
// nothing, writes are dropped and Save returns false. Running Init again replaces the store and
// with it any text not yet saved. The two report methods first have the store keep the original
// text aside, then log, and last fire a notice if the event service is set.
void DataCenterManager::Init() {
    DataManager = std::make_unique<SerializeDataManager>();
    DataManager->LoadData();
}

std::optional<std::string> DataCenterManager::LoadInfo(const std::string& name) {
    if (!DataManager) return std::nullopt;
    return DataManager->LoadInfo(name);
}

void DataCenterManager::SaveInfo(const std::string& name, const std::string& info) {
    // Empty text leaves the earlier entry in place, so this cannot be used to clear one.
    if (info.empty() || !DataManager) return;
    DataManager->SaveInfo(name, info);
}

bool DataCenterManager::Save() {
    if (!DataManager) return false;
    return DataManager->SaveData();
}

void DataCenterManager::ReportUnreadable(const std::string& name, const std::string& reason) {
    // Done before the function starts fresh, as its next SaveInfo under this name replaces the
    // text. An empty result means no copy was made, and the log then says the data is still in its
    // old place.
    std::string aside = DataManager ? DataManager->KeepAside(name) : std::string();
    Engine::Log::Error("存档Serialize." + name + "无法读取,已重新开始(" + reason + "),原数据保留在" +
                       (aside.empty() ? std::string("原处") : aside));
    if (!Base::GameEntry::Event) return;
    Engine::Core::Phrase line{
        Engine::Core::TextKey("存档中的{0}数据已损坏,该部分已重新开始,原数据已另行保留"), {{name}}};
    Base::GameEntry::Event->Fire(
        this, Game::Event::NoticePopupEventArgs::Creat(UnreadTitle, line.Source(), {line}));
}

void DataCenterManager::ReportSkipped(const std::string& name,
                                      const std::vector<Engine::Json::SkippedElement>& skipped) {
    std::string aside = DataManager ? DataManager->KeepAside(name) : std::string();
    std::vector<std::string> paths;
    for (const auto& element : skipped) {
        Engine::Log::Error("存档Serialize." + name + "中的" + element.Path + "无法读取,已略过(" +
                           element.Reason + ")");
        paths.push_back(element.Path);
    }
    Engine::Log::Error("存档Serialize." + name + "的其余部分已读取,原数据保留在" +
                       (aside.empty() ? std::string("原处") : aside));
    if (!Base::GameEntry::Event) return;
    // {0} is the save name, {1} the number of skipped elements and {2} their paths, so two bad
    // elements give "2" and a list of two paths.
    Engine::Core::Phrase line{
        Engine::Core::TextKey("存档中的{0}数据有{1}项无法读取,已略过({2}),其余照常读取,原数据已另行保留"),
        {{name}, {std::to_string(skipped.size())}, Engine::Core::Phrase::Value::List(std::move(paths))}};
    Base::GameEntry::Event->Fire(
        this, Game::Event::NoticePopupEventArgs::Creat(UnreadTitle, line.Source(), {line}));
}

} // namespace Game::DataCenter
