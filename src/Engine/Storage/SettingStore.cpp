// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Storage/SettingStore.h"

#include <algorithm>

namespace Engine::Storage {

SettingStore::SettingStore(const std::filesystem::path& dataFolder)
    : m_file(dataFolder / FileName, "settings", "TEXT NOT NULL") {}

bool SettingStore::Open() {
    std::vector<KeyValueFile::Entry> entries;
    m_values.clear();
    m_removed.clear();
    m_open = m_file.ReadAll(entries);
    for (auto& [key, value] : entries) {
        // The table declares text; a number written by some other tool is taken as its text.
        if (auto* n = std::get_if<std::int64_t>(&value)) value = std::to_string(*n);
        m_values.emplace(std::move(key), std::move(value));
    }
    return m_open;
}

std::vector<std::string> SettingStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_values.size());
    for (const auto& [key, value] : m_values)
        keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

bool SettingStore::Has(const std::string& key) const {
    return m_values.count(key) != 0;
}

std::optional<std::string> SettingStore::Get(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return std::get<std::string>(it->second);
}

void SettingStore::Set(const std::string& key, std::string value) {
    m_removed.erase(key);
    m_values[key] = std::move(value);
}

bool SettingStore::Remove(const std::string& key) {
    if (m_values.erase(key) == 0) return false;
    m_removed.insert(key);
    return true;
}

// A file that could not be read holds entries this store has never seen (the player's save);
// writing would replace them with whatever the run made up since.
bool SettingStore::Save() {
    if (!m_open) return false;
    return m_file.Save(m_values, m_removed);
}

} // namespace Engine::Storage
