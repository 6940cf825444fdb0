// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save store component (GameEntry::DataCenter): the in-memory copy of the save, read once
// from the settings store at start-up and written back when the player saves.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/TextKey.h"
#include "Game/Base/GameComponent.h"
#include "Game/DataCenter/DataManagerBase.h"

namespace Engine::Json {
struct SkippedElement;
}

namespace Game::DataCenter {

class DataCenterManager : public Base::GameComponentT<DataCenterManager> {
  public:
    std::unique_ptr<DataManagerBase> DataManager;

    // Creates the store and reads every saved entry into memory.
    void Init();
    // The text saved under the function's name, or nothing.
    std::optional<std::string> LoadInfo(const std::string& name);
    // Replaces the text in memory; null or empty text is ignored.
    void SaveInfo(const std::string& name, const std::string& info);
    // Writes everything to the device and tells the player whether it worked.
    bool Save();

    // The device's save could not be read at start-up: the game starts new and never saves over
    // it. The notice the player gets at start-up:
    bool SaveUnread() const { return DataManager && DataManager->SaveUnread(); }
    static constexpr const char* UnreadTitle = Engine::Core::TextKey("读档失败");
    static constexpr const char* UnreadContent = Engine::Core::TextKey(
        "存档文件无法读取(可能正被其他程序使用或已损坏),本次将从新游戏开始;为保护原有存档,本次游戏不能保存,"
        "请关闭游戏后再试");

    // The saved text of a function could not be read as its record: keeps it aside, writes an
    // error line naming the key and tells the player. The function then starts fresh.
    void ReportUnreadable(const std::string& name, const std::string& reason);
    // Some list elements of a function's saved text could not be read and were left out: keeps
    // the whole text aside, names each element in an error line and in the notice.
    void ReportSkipped(const std::string& name, const std::vector<Engine::Json::SkippedElement>& skipped);
};

} // namespace Game::DataCenter
