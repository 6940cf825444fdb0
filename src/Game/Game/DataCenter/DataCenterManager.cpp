// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/DataCenter/DataCenterManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Event/EventService.h"
#include "Game/Base/GameEntry.h"
#include "Game/DataCenter/SerializeDataManager.h"
#include "Game/Event/NoticePopupEventArgs.h"

namespace Game::DataCenter {

void DataCenterManager::Init() {
    DataManager = std::make_unique<SerializeDataManager>();
    DataManager->LoadData();
}

std::optional<std::string> DataCenterManager::LoadInfo(const std::string& name) {
    if (!DataManager) return std::nullopt;
    return DataManager->LoadInfo(name);
}

void DataCenterManager::SaveInfo(const std::string& name, const std::string& info) {
    if (info.empty() || !DataManager) return;
    DataManager->SaveInfo(name, info);
}

bool DataCenterManager::Save() {
    if (!DataManager) return false;
    return DataManager->SaveData();
}

void DataCenterManager::ReportUnreadable(const std::string& name, const std::string& reason) {
    std::string aside = DataManager ? DataManager->KeepAside(name) : std::string();
    Engine::Log::Error("存档Serialize." + name + "无法读取,已重新开始(" + reason + "),原数据保留在" +
                       (aside.empty() ? std::string("原处") : aside));
    if (!Base::GameEntry::Event) return;
    Base::GameEntry::Event->Fire(
        this, Game::Event::NoticePopupEventArgs::Creat(
                  "读档失败", "存档中的" + name + "数据已损坏,该部分已重新开始,原数据已另行保留"));
}

} // namespace Game::DataCenter
