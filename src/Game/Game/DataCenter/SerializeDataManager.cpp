// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/DataCenter/SerializeDataManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TextKey.h"
#include "Engine/Event/EventService.h"
#include "Engine/Storage/DevicePersistence.h"
#include "Engine/Storage/SettingStore.h"
#include "Game/Base/GameEntry.h"
#include "Game/Event/NoticePopupEventArgs.h"

namespace Game::DataCenter {

using Base::GameEntry;

// Where the files reach the device's storage only after a save has returned (a browser's page),
// a save already reported as saved can still be lost: the player is told then, as when a save
// fails, instead of playing on believing it kept.
SerializeDataManager::SerializeDataManager() {
    Engine::Storage::SetCopyLostListener(this, [this](const std::string& why) {
        if (!reportedKept) return;
        reportedKept = false;
        Engine::Log::Error("存档可能没有保存到设备上:" + why);
        if (GameEntry::Event)
            GameEntry::Event->Fire(this, Game::Event::NoticePopupEventArgs::Creat(
                                             Engine::Core::TextKey("保存失败"),
                                             Engine::Core::TextKey("保存可能没有完成,请再保存一次")));
    });
}

SerializeDataManager::~SerializeDataManager() {
    Engine::Storage::ClearCopyLostListener(this);
}

void SerializeDataManager::LoadData() {
    Engine::Storage::SettingStore* setting = GameEntry::Setting;
    if (!setting) return;
    // An unreadable settings file is left as it is: this run plays a new game but never saves it
    // over the player's old save.
    unread = !setting->IsOpen();
    if (unread) Engine::Log::Error("存档读取失败:" + setting->LastError());
    for (const std::string& key : setting->Keys()) {
        if (key.find(headerName) == std::string::npos) continue;
        if (auto text = setting->Get(key)) InfoMap[key] = *text;
    }
}

bool SerializeDataManager::SaveData() {
    Engine::Storage::SettingStore* setting = GameEntry::Setting;
    bool saved = false;
    if (setting && !unread) {
        for (const auto& [key, text] : InfoMap)
            setting->Set(key, text);
        saved = setting->Save();
    }
    if (!saved) {
        ReportSaveFailure(setting);
        return false;
    }
    Engine::Log::Info("存档已写入");
    reportedKept = true;
    if (GameEntry::Event)
        GameEntry::Event->Fire(
            this, Game::Event::NoticePopupEventArgs::Creat(Engine::Core::TextKey("保存成功"),
                                                           Engine::Core::TextKey("数据已成功保存")));
    return true;
}

// The player hears the truth: a transaction that failed before its commit left the previous save
// on disk and the game in memory untouched, so saving again later can still succeed; one that
// failed at the commit may or may not have replaced it.
void SerializeDataManager::ReportSaveFailure(const Engine::Storage::SettingStore* setting) {
    std::string content = Engine::Core::TextKey("数据未能保存,上次保存的数据仍然完好,请稍后重试");
    if (unread) {
        Engine::Log::Error("存档未写入:启动时未能读取原有存档,不覆盖它");
        content = Engine::Core::TextKey("启动时未能读取原有存档,为保护它本次游戏不能保存,请关闭游戏后再试");
    } else {
        Engine::Log::Error("存档写入失败:" + (setting ? setting->LastError() : std::string("没有设置存储")));
        if (setting && setting->SaveMayHaveCompleted())
            content = Engine::Core::TextKey("保存可能没有完成,请再保存一次");
    }
    if (GameEntry::Event)
        GameEntry::Event->Fire(
            this, Game::Event::NoticePopupEventArgs::Creat(Engine::Core::TextKey("保存失败"), content));
}

std::optional<std::string> SerializeDataManager::LoadInfo(const std::string& name) {
    std::string key = GetFullName(name);
    auto it = InfoMap.find(key);
    if (it == InfoMap.end()) return std::nullopt;
    Engine::Log::Info("查询" + key + ",info:" + it->second);
    return it->second;
}

void SerializeDataManager::SaveInfo(const std::string& name, const std::string& info) {
    std::string key = GetFullName(name);
    Engine::Log::Info("保存" + key + ",info:" + info);
    InfoMap[key] = info;
}

std::string SerializeDataManager::KeepAside(const std::string& name) {
    std::string key = GetFullName(name);
    auto it = InfoMap.find(key);
    Engine::Storage::SettingStore* setting = GameEntry::Setting;
    if (it == InfoMap.end() || !setting) return {};
    // The same text kept earlier stays where it is; a different one gets the next free key, so
    // an older unreadable text is never overwritten.
    std::string base = UnreadablePrefix + name;
    for (int n = 1;; ++n) {
        std::string aside = n == 1 ? base : base + "." + std::to_string(n);
        std::optional<std::string> existing = setting->Get(aside);
        if (existing && *existing != it->second) continue;
        if (!existing) setting->Set(aside, it->second);
        return aside;
    }
}

} // namespace Game::DataCenter
