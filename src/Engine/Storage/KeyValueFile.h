// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The SQLite key-value core shared by the settings and preferences stores: one table of
// (key TEXT PRIMARY KEY, value), read whole when opened and written whole in one transaction.
// The database runs in WAL mode with synchronous FULL, so a write that returned true survives a
// crash or power loss, and a failed write leaves the previous contents as they were.
// Only prepared statements with bound parameters touch keys and values. The file is open only
// during a read or a write, so nothing holds it while the game runs. Closing the store copies the
// log into the database file, so that file alone holds every save once the game has ended.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace Engine::Storage {

class KeyValueFile {
  public:
    using Value = std::variant<std::int64_t, std::string>;
    using Entry = std::pair<std::string, Value>;

    // table and valueDeclaration are fixed by the owning store's code, never taken from input.
    KeyValueFile(std::filesystem::path file, std::string table, std::string valueDeclaration);
    ~KeyValueFile();
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;

    // Opens (creating the file and table when missing) and reads every entry in key order. A
    // file locked by another connection is tried again for up to ReadRetryTime. A file that is
    // not such a store fails the read and is never changed, neither here nor by a later write.
    bool ReadAll(std::vector<Entry>& out);
    // Replaces the given entries and deletes the removed keys, all in one transaction.
    bool WriteAll(const std::vector<std::pair<const std::string*, const Value*>>& entries,
                  const std::vector<std::string>& removed);

    // Copies what this object wrote from the log into the database file (also done on
    // destruction). A failed copy loses nothing: the log keeps the commits.
    void Close();

    // The stores' save: every value in memory, and the keys removed since the last save (cleared
    // once the transaction has committed).
    bool Save(const std::unordered_map<std::string, Value>& values, std::set<std::string>& removed);

    const std::filesystem::path& File() const { return m_file; }
    const std::string& LastError() const { return m_error; }
    // After a failed write: true when the failure came at the commit itself, so the new entries
    // may or may not be on disk; false when the previous contents are known to be intact.
    bool MayHaveCompleted() const { return m_mayHaveCompleted; }

    static constexpr std::chrono::milliseconds ReadRetryTime{2000};
    static constexpr std::chrono::milliseconds ReadRetryPause{100};

  private:
    bool ReadOnce(std::vector<Entry>& out);
    bool IsStoreOrNew();
    bool ReadRows(std::vector<Entry>& out);
    bool WriteRows(const std::vector<std::pair<const std::string*, const Value*>>& entries,
                   const std::vector<std::string>& removed);
    bool Connect();
    // Copies the log into the main file when it is longer than minLogBytes.
    void Checkpoint(std::uintmax_t minLogBytes);
    void Flush();
    void Disconnect();
    bool Exec(const char* sql);
    bool Fail(const std::string& what);

    std::filesystem::path m_file;
    std::string m_table;
    std::string m_valueDeclaration;
    static constexpr std::uintmax_t LargeLogBytes = 64u << 20;
    sqlite3* m_db = nullptr;
    bool m_wrote = false;
    bool m_busy = false; // the last failure was another connection's lock
    int m_code = 0;      // extended SQLite result code of the last statement Exec saw fail
    bool m_mayHaveCompleted = false;
    bool m_notAStore = false; // the file is something else: it is never written
    std::string m_error;
};

} // namespace Engine::Storage
