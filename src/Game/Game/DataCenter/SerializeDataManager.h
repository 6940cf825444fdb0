// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save store the game uses: every text under "Serialize.<name>" in the settings store
// (GameEntry::Setting), held in InfoMap while the application runs and written on SaveData.
#include <map>
#include <optional>
#include <string>

#include "Game/DataCenter/DataManagerBase.h"

namespace Engine::Storage {
class SettingStore;
}

namespace Game::DataCenter {

class SerializeDataManager : public DataManagerBase {
  public:
    SerializeDataManager();
    ~SerializeDataManager() override;
    SerializeDataManager(const SerializeDataManager&) = delete;
    SerializeDataManager& operator=(const SerializeDataManager&) = delete;

    // Prefix of every key of the save.
    const std::string headerName = "Serialize";
    // Where unreadable texts are kept: a prefix without "Serialize" in the key, so the save
    // never reads them again but writes them back untouched.
    static constexpr const char* UnreadablePrefix = "Unreadable.";

    // Full key -> JSON text: the in-memory copy of the save.
    std::map<std::string, std::string> InfoMap;

    void LoadData() override;
    bool SaveData() override;
    std::optional<std::string> LoadInfo(const std::string& name) override;
    void SaveInfo(const std::string& name, const std::string& info) override;
    std::string KeepAside(const std::string& name) override;
    bool SaveUnread() const override { return unread; }

    std::string GetFullName(const std::string& name) const { return headerName + "." + name; }

  private:
    void ReportSaveFailure(const Engine::Storage::SettingStore* setting);

    bool unread = false;
    // A save was reported as saved, and the device has not lost a copy since (see the constructor).
    bool reportedKept = false;
};

} // namespace Game::DataCenter
