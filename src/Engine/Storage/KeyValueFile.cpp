// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Storage/KeyValueFile.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "Engine/Storage/DevicePersistence.h"

namespace Engine::Storage {

namespace {

// The low byte of an extended code is its primary code: 517 (SQLITE_BUSY_SNAPSHOT) masks to 5,
// SQLITE_BUSY.
bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A commit that failed for want of the lock or of space never wrote its last log frame; any other
// failure (a failed sync, say) may come after it, and the next opening of the file then finds it.
bool CommitMayBeInTheLog(int rc) {
    // For example, 1034 (SQLITE_IOERR_FSYNC) masks to 10 and gives true, while SQLITE_FULL (13)
    // gives false.
    return !IsBusy(rc) && (rc & 0xff) != SQLITE_FULL;
}

// Finalizes on every path out of a function.
class Statement {
  public:
    // A failed prepare leaves the pointer null, which callers test through operator bool;
    // finalizing null does nothing.
    Statement(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &m_stmt, nullptr) != SQLITE_OK)
            m_stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return m_stmt; }
    explicit operator bool() const { return m_stmt != nullptr; }

  private:
    sqlite3_stmt* m_stmt = nullptr;
};

// The explicit length keeps embedded zero bytes, and SQLITE_TRANSIENT makes SQLite take its own
// copy of the text. Parameter indexes start at 1.
bool BindText(sqlite3_stmt* s, int index, const std::string& text) {
    return sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

} // namespace

KeyValueFile::KeyValueFile(std::filesystem::path file, std::string table, std::string valueDeclaration)
    : m_file(std::move(file)), m_table(std::move(table)), m_valueDeclaration(std::move(valueDeclaration)) {}

KeyValueFile::~KeyValueFile() {
    Close();
}

// The flag is cleared before the flush, so the destructor does nothing more after an explicit
// Close. An object that never wrote does not open the file here.
void KeyValueFile::Close() {
    Disconnect();
    if (!m_wrote) return;
    m_wrote = false;
    Flush();
}

// Must run before Disconnect or another SQLite call, because the code and message come from the
// connection's latest error. Returns false so that callers can return it directly.
bool KeyValueFile::Fail(const std::string& what) {
    m_error = what;
    m_busy = m_db && IsBusy(sqlite3_errcode(m_db));
    if (m_db) m_error += ": " + std::string(sqlite3_errmsg(m_db));
    m_error += " (" + m_file.string() + ")";
    return false;
}

bool KeyValueFile::Exec(const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        m_code = sqlite3_extended_errcode(m_db);
        m_busy = IsBusy(rc);
        m_error =
            std::string(sql) + ": " + (message ? message : sqlite3_errstr(rc)) + " (" + m_file.string() + ")";
        sqlite3_free(message);
        return false;
    }
    return true;
}

// With 0, any non-empty log is copied; with LargeLogBytes, a log of exactly 67108864 bytes stays
// and one byte more triggers the copy. A missing log sets ec and ends the call. The checkpoint
// result is ignored because uncopied commits remain readable in the log.
void KeyValueFile::Checkpoint(std::uintmax_t minLogBytes) {
    std::error_code ec;
    std::uintmax_t logBytes = std::filesystem::file_size(m_file.string() + "-wal", ec);
    if (ec || logBytes == 0 || logBytes <= minLogBytes) return;
    sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void KeyValueFile::Flush() {
    if (!Connect()) return;
    Checkpoint(0);
    Disconnect();
}

void KeyValueFile::Disconnect() {
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// A non-null m_db means a fully configured connection, since each failure below closes it again.
bool KeyValueFile::Connect() {
    if (m_db) return true;
    int rc =
        sqlite3_open_v2(m_file.string().c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite normally supplies a handle even when opening fails; Fail reads its message before
    // Disconnect releases it.
    if (rc != SQLITE_OK) {
        Fail("cannot open");
        Disconnect();
        return false;
    }
    // A locked database (another process writing) is waited for briefly, then reported.
    sqlite3_busy_timeout(m_db, 250);
    // A commit is durable once its log frames are synced; copying them into the main file (the
    // checkpoint) is left out of the save itself and done when the store is read, when the log
    // has grown large, and when the store goes away.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string create =
        "CREATE TABLE IF NOT EXISTS " + m_table + "(key TEXT PRIMARY KEY, value " + m_valueDeclaration + ")";
    // The synchronous and autocheckpoint settings belong to the connection, not the file, so every
    // opening repeats them. The chain stops at the first failure, leaving that statement's error
    // recorded.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
        !Exec("PRAGMA wal_autocheckpoint=0") || !Exec(create.c_str())) {
        Disconnect();
        return false;
    }
    return true;
}

// Another program (a backup, a second copy of the game) may hold the file for a moment; what is
// on disk is read once that has passed rather than taken as nothing.
bool KeyValueFile::ReadAll(std::vector<Entry>& out) {
    const auto deadline = std::chrono::steady_clock::now() + ReadRetryTime;
    for (;;) {
        if (ReadOnce(out)) return true;
        // Only a lock is worth another attempt. The deadline is checked after a failure, so there
        // is always at least one attempt, and the last may end past the limit.
        if (!m_busy || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(ReadRetryPause);
    }
}

// Checked on a read-only connection, before anything is written: a file that is some other
// program's database is never switched to the store's log mode or given the store's table.
bool KeyValueFile::IsStoreOrNew() {
    std::error_code ec;
    if (!std::filesystem::exists(m_file, ec)) return !ec || Fail("cannot open");
    Disconnect();
    bool store = sqlite3_open_v2(m_file.string().c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    if (store) {
        sqlite3_busy_timeout(m_db, 250);
        // An empty database (a file of no bytes, say) becomes the store; one with tables must
        // hold the store's own, with its columns.
        Statement tables(m_db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
        store = tables && sqlite3_step(tables.get()) == SQLITE_ROW;
        if (store && sqlite3_column_int64(tables.get(), 0) > 0) {
            Statement select(m_db, "SELECT key, value FROM " + m_table + " LIMIT 0");
            store = static_cast<bool>(select);
            if (!store && !IsBusy(sqlite3_errcode(m_db))) m_notAStore = true;
        }
    }
    if (!store && m_db && (sqlite3_errcode(m_db) & 0xff) == SQLITE_NOTADB) m_notAStore = true;
    if (!store) Fail(m_notAStore ? "not a store of this game" : "cannot read");
    Disconnect();
    return store;
}

bool KeyValueFile::ReadOnce(std::vector<Entry>& out) {
    out.clear();
    if (!IsStoreOrNew() || !Connect()) return false;
    Checkpoint(0);
    bool ok = ReadRows(out);
    Disconnect();
    return ok;
}

bool KeyValueFile::ReadRows(std::vector<Entry>& out) {
    Statement select(m_db, "SELECT key, value FROM " + m_table + " ORDER BY key");
    if (!select) return Fail("cannot read");
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        // The text is fetched before its byte count, so the count applies to the UTF-8 form. A
        // NULL becomes an empty string.
        auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key =
            k ? std::string(k, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0))) : "";
        // The type is tested before sqlite3_column_text can convert the value. Anything other than
        // an integer is read as text, so a stored 1.5 arrives as "1.5".
        if (sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER) {
            out.emplace_back(std::move(key),
                             Value(static_cast<std::int64_t>(sqlite3_column_int64(select.get(), 1))));
            continue;
        }
        auto* v = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
        std::string value =
            v ? std::string(v, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1))) : "";
        out.emplace_back(std::move(key), Value(std::move(value)));
    }
    // The loop also ends on errors, so rows gathered before one are dropped rather than returned
    // as a complete set.
    if (rc != SQLITE_DONE) {
        out.clear();
        return Fail("cannot read");
    }
    return true;
}

bool KeyValueFile::WriteAll(const std::vector<std::pair<const std::string*, const Value*>>& entries,
                            const std::vector<std::string>& removed) {
    m_mayHaveCompleted = false;
    if (m_notAStore) return Fail("not a store of this game, left as it is");
    if (!Connect()) return false;
    Checkpoint(LargeLogBytes);
    bool ok = WriteRows(entries, removed);
    Disconnect();
    if (!ok) return false;
    PersistToDevice();
    // Written here, but the device lost its last copy: this one may not be kept either.
    if (auto failure = DeviceCopyFailure()) {
        m_error =
            "the device did not keep the last copy of the files (" + *failure + ") (" + m_file.string() + ")";
        m_mayHaveCompleted = true;
        return false;
    }
    return true;
}

bool KeyValueFile::Save(const std::unordered_map<std::string, Value>& values,
                        std::set<std::string>& removed) {
    // The entries point into values, so nothing is copied; the map must stay unchanged until
    // WriteAll returns.
    std::vector<std::pair<const std::string*, const Value*>> entries;
    entries.reserve(values.size());
    for (const auto& [key, value] : values)
        entries.emplace_back(&key, &value);
    // On failure the removed keys are kept, so the next save deletes them again.
    if (!WriteAll(entries, std::vector<std::string>(removed.begin(), removed.end()))) return false;
    removed.clear();
    return true;
}

bool KeyValueFile::WriteRows(const std::vector<std::pair<const std::string*, const Value*>>& entries,
                             const std::vector<std::string>& removed) {
    // IMMEDIATE takes the write lock now, so a competing writer is met before any row is changed.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    bool ok = true;
    {
        // The inner scope finalizes both statements before COMMIT or ROLLBACK runs.
        Statement upsert(
            m_db, "INSERT INTO " + m_table +
                      "(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        Statement erase(m_db, "DELETE FROM " + m_table + " WHERE key = ?1");
        ok = upsert && erase;
        for (std::size_t i = 0; ok && i < entries.size(); ++i) {
            sqlite3_stmt* s = upsert.get();
            // SQLite refuses new bindings on a stepped statement until it is reset.
            sqlite3_reset(s);
            ok = BindText(s, 1, *entries[i].first);
            const Value& v = *entries[i].second;
            if (ok && std::holds_alternative<std::int64_t>(v)) {
                ok = sqlite3_bind_int64(s, 2, std::get<std::int64_t>(v)) == SQLITE_OK;
            } else if (ok) {
                ok = BindText(s, 2, std::get<std::string>(v));
            }
            ok = ok && sqlite3_step(s) == SQLITE_DONE;
        }
        // Deletions come last, so a key present in both lists ends up deleted.
        for (std::size_t i = 0; ok && i < removed.size(); ++i) {
            sqlite3_stmt* s = erase.get();
            sqlite3_reset(s);
            ok = BindText(s, 1, removed[i]) && sqlite3_step(s) == SQLITE_DONE;
        }
        if (!ok) Fail("cannot write");
    }
    if (ok && Exec("COMMIT")) {
        m_wrote = true;
        return true;
    }
    // When ok is true the failure was COMMIT's own, so m_code is current; otherwise it may be left
    // from an earlier failure and is not consulted.
    m_mayHaveCompleted = ok && CommitMayBeInTheLog(m_code);
    std::string reason = m_error;
    // Some errors make SQLite roll back by itself; autocommit is then on again and a second
    // ROLLBACK would fail. The saved reason keeps a failing ROLLBACK from hiding the first error.
    if (sqlite3_get_autocommit(m_db) == 0) Exec("ROLLBACK");
    m_error = reason;
    return false;
}

} // namespace Engine::Storage
