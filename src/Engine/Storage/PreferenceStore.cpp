// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Storage/PreferenceStore.h"

#include <vector>

namespace Engine::Storage {

// Serves preferences from memory: Open fills m_values from the file, the getters and setters work
// on that map alone, and Save hands it to the file together with the keys deleted since. A key is
// never in both m_values and m_removed, which the setters and DeleteKey keep true between them.
PreferenceStore::PreferenceStore(const std::filesystem::path& dataFolder)
    : m_file(dataFolder / FileName, "preferences", "") {}

bool PreferenceStore::Open() {
    std::vector<KeyValueFile::Entry> entries;
    // Clearing both first makes a second Open drop unsaved changes; otherwise emplace would keep
    // the old value of a key already present.
    m_values.clear();
    m_removed.clear();
    m_open = m_file.ReadAll(entries);
    for (auto& [key, value] : entries)
        m_values.emplace(std::move(key), std::move(value));
    return m_open;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return m_values.count(key) != 0;
}

std::int64_t PreferenceStore::GetInt(const std::string& key, std::int64_t fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    const auto* n = std::get_if<std::int64_t>(&it->second);
    return n ? *n : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return fallback;
    const auto* s = std::get_if<std::string>(&it->second);
    return s ? *s : fallback;
}

void PreferenceStore::SetInt(const std::string& key, std::int64_t value) {
    // A key deleted and then set again must leave m_removed, or Save would pass it both as an
    // entry and as a deletion.
    m_removed.erase(key);
    m_values[key] = value;
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
    m_removed.erase(key);
    m_values[key] = std::move(value);
}

bool PreferenceStore::DeleteKey(const std::string& key) {
    if (m_values.erase(key) == 0) return false;
    m_removed.insert(key);
    return true;
}

bool PreferenceStore::Save() {
    return m_file.Save(m_values, m_removed);
}

} // namespace Engine::Storage
