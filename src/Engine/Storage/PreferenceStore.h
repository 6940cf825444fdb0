// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device's preferences (the consent flag "FirstOpen"): integer and text values by key in
// `preferences.db` in the player's data folder. Read once when opened; Save writes every entry in
// one durable transaction and reports failure.
//
//   Engine::Storage::PreferenceStore prefs(dataFolder);
//   prefs.Open();
//   if (!prefs.HasKey("FirstOpen")) { ...; prefs.SetInt("FirstOpen", 1); prefs.Save(); }
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>

#include "Engine/Storage/KeyValueFile.h"

namespace Engine::Storage {

class PreferenceStore {
  public:
    static constexpr const char* FileName = "preferences.db";

    explicit PreferenceStore(const std::filesystem::path& dataFolder);

    bool Open();
    bool IsOpen() const { return m_open; }

    bool HasKey(const std::string& key) const;
    // The value, or fallback when the key is absent or holds the other kind of value.
    std::int64_t GetInt(const std::string& key, std::int64_t fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, std::int64_t value);
    void SetString(const std::string& key, std::string value);
    bool DeleteKey(const std::string& key);

    bool Save();
    const std::string& LastError() const { return m_file.LastError(); }

  private:
    KeyValueFile m_file;
    std::unordered_map<std::string, KeyValueFile::Value> m_values;
    std::set<std::string> m_removed;
    bool m_open = false;
};

} // namespace Engine::Storage
