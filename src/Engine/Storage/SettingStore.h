// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings store (GameEntry::Setting): text entries by key, kept in `settings.db` in the
// player's data folder. Entries are read once when the store is opened; Set only changes memory,
// and Save writes every entry in one transaction: all of them reach the disk, or none does and
// Save returns false (with LastError) while the file keeps its previous contents. A store whose
// file could not be read when opened never writes to it.
//
//   Engine::Storage::SettingStore settings(dataFolder);
//   settings.Open();
//   settings.Set("Serialize.AvatarManager", "{\"Money\":5000}");
//   if (!settings.Save()) { /* tell the player */ }
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Storage/KeyValueFile.h"

namespace Engine::Storage {

class SettingStore {
  public:
    static constexpr const char* FileName = "settings.db";

    explicit SettingStore(const std::filesystem::path& dataFolder);

    // Reads every entry (waiting a little for another program's lock). False when the file cannot
    // be opened or read: the store stays empty and refuses to save.
    bool Open();
    bool IsOpen() const { return m_open; }

    std::vector<std::string> Keys() const; // in key order
    bool Has(const std::string& key) const;
    std::optional<std::string> Get(const std::string& key) const;
    void Set(const std::string& key, std::string value);
    bool Remove(const std::string& key);
    std::size_t Count() const { return m_values.size(); }

    // Writes all entries in one durable transaction.
    bool Save();
    const std::string& LastError() const { return m_file.LastError(); }
    // After a failed Save: whether it failed at the commit, so it may have reached the disk.
    bool SaveMayHaveCompleted() const { return m_open && m_file.MayHaveCompleted(); }
    const std::filesystem::path& File() const { return m_file.File(); }

  private:
    KeyValueFile m_file;
    std::unordered_map<std::string, KeyValueFile::Value> m_values;
    std::set<std::string> m_removed;
    bool m_open = false;
};

} // namespace Engine::Storage
