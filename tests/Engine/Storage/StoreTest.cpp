// SPDX-License-Identifier: GPL-3.0-or-later
// The SQLite stores: what a save writes is there after reopening, a failed save changes nothing on
// disk and says so, and keys and values are data, never SQL.
#include <sqlite3.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "Engine/Storage/PreferenceStore.h"
#include "Engine/Storage/SettingStore.h"
#include "Support/SqliteFaults.h"

namespace {

using Engine::Storage::PreferenceStore;
using Engine::Storage::SettingStore;
namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quillara-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

// Holds the write lock of a database file, as another process saving at the same time would.
class ForeignWriter {
  public:
    explicit ForeignWriter(const fs::path& file) {
        sqlite3_open(file.string().c_str(), &m_db);
        locked = sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~ForeignWriter() {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    bool locked = false;

  private:
    sqlite3* m_db = nullptr;
};

TEST_F(StoreTest, SettingsSurviveReopening) {
    {
        SettingStore s(dir);
        ASSERT_TRUE(s.Open());
        EXPECT_TRUE(s.Keys().empty());
        s.Set("Serialize.AvatarManager", "{\"Money\":5000}");
        s.Set("b", "");
        ASSERT_TRUE(s.Save()) << s.LastError();
    }
    EXPECT_TRUE(fs::exists(dir / "settings.db"));
    SettingStore again(dir);
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.Keys(), (std::vector<std::string>{"Serialize.AvatarManager", "b"}));
    EXPECT_EQ(again.Get("Serialize.AvatarManager"), "{\"Money\":5000}");
    EXPECT_EQ(again.Get("b"), "");
    EXPECT_FALSE(again.Get("c").has_value());
}

TEST_F(StoreTest, ASavedEntryIsOnDiskWhenSaveReturns) {
    // A copy of the folder taken right after Save, as a crash would leave it.
    SettingStore s(dir);
    s.Open();
    s.Set("Serialize.AntManager", "{}");
    ASSERT_TRUE(s.Save());
    fs::path crash = dir / "crash";
    fs::create_directory(crash);
    for (const char* f : {"settings.db", "settings.db-wal"})
        if (fs::exists(dir / f)) fs::copy_file(dir / f, crash / f);
    SettingStore after(crash);
    ASSERT_TRUE(after.Open());
    EXPECT_EQ(after.Get("Serialize.AntManager"), "{}");
}

// A player who backs up or moves only the .db file after the game has ended keeps every save.
TEST_F(StoreTest, OnceClosedTheDatabaseFileAloneHoldsTheLastSave) {
    {
        SettingStore s(dir);
        ASSERT_TRUE(s.Open());
        s.Set("Serialize.AvatarManager", "{\"Money\":5000}");
        ASSERT_TRUE(s.Save());
        s.Set("Serialize.AvatarManager", "{\"Money\":4200,\"Time\":7}");
        ASSERT_TRUE(s.Save());
        PreferenceStore p(dir);
        ASSERT_TRUE(p.Open());
        p.SetInt("FirstOpen", 1);
        ASSERT_TRUE(p.Save());
    }
    fs::path copy = dir / "copy";
    fs::create_directory(copy);
    for (const char* f : {"settings.db", "preferences.db"})
        fs::copy_file(dir / f, copy / f);
    SettingStore alone(copy);
    ASSERT_TRUE(alone.Open());
    EXPECT_EQ(alone.Get("Serialize.AvatarManager"), "{\"Money\":4200,\"Time\":7}");
    PreferenceStore prefs(copy);
    ASSERT_TRUE(prefs.Open());
    EXPECT_EQ(prefs.GetInt("FirstOpen"), 1);
}

TEST_F(StoreTest, KeysAndValuesAreDataNotSql) {
    const std::string key = "x'); DROP TABLE settings; --";
    const std::string value = std::string("'\"\\; DELETE FROM settings;\0tail", 31);
    {
        SettingStore s(dir);
        s.Open();
        s.Set(key, value);
        s.Set("other", "1");
        ASSERT_TRUE(s.Save());
    }
    SettingStore again(dir);
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.Get(key), value);
    EXPECT_EQ(again.Count(), 2u);
}

TEST_F(StoreTest, RemovedKeysLeaveTheFileOnSave) {
    SettingStore s(dir);
    s.Open();
    s.Set("a", "1");
    s.Set("b", "2");
    ASSERT_TRUE(s.Save());
    EXPECT_TRUE(s.Remove("a"));
    EXPECT_FALSE(s.Remove("a"));
    ASSERT_TRUE(s.Save());
    SettingStore again(dir);
    again.Open();
    EXPECT_EQ(again.Keys(), (std::vector<std::string>{"b"}));
}

TEST_F(StoreTest, LockedDatabaseFailsTheSaveAndKeepsTheOldContents) {
    SettingStore s(dir);
    s.Open();
    s.Set("a", "old");
    ASSERT_TRUE(s.Save());
    s.Set("a", "new");
    s.Set("b", "new");
    {
        ForeignWriter other(dir / "settings.db");
        ASSERT_TRUE(other.locked);
        EXPECT_FALSE(s.Save());
        EXPECT_NE(s.LastError().find("locked"), std::string::npos) << s.LastError();
        EXPECT_FALSE(s.SaveMayHaveCompleted()) << "nothing was written while locked";
    }
    SettingStore disk(dir);
    disk.Open();
    EXPECT_EQ(disk.Get("a"), "old");
    EXPECT_FALSE(disk.Has("b"));
    // Memory still holds the new values, and a later save succeeds.
    EXPECT_EQ(s.Get("a"), "new");
    EXPECT_TRUE(s.Save());
    disk.Open();
    EXPECT_EQ(disk.Get("b"), "new");
}

// Another program holding the file at start-up is waited for a little; if it keeps it, the store
// reports the failure and never writes over the save it could not read.
TEST_F(StoreTest, AFileLockedAtOpeningIsWaitedForThenLeftUnwritten) {
    {
        SettingStore s(dir);
        s.Open();
        s.Set("Serialize.AvatarManager", "old");
        ASSERT_TRUE(s.Save());
    }
    {
        TestSupport::ExclusiveLock lock(dir / "settings.db");
        ASSERT_TRUE(lock.locked);
        std::thread release([&lock] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            lock.Release();
        });
        SettingStore s(dir);
        EXPECT_TRUE(s.Open()) << s.LastError();
        release.join();
        EXPECT_EQ(s.Get("Serialize.AvatarManager"), "old");
    }
    TestSupport::ExclusiveLock lock(dir / "settings.db");
    ASSERT_TRUE(lock.locked);
    SettingStore s(dir);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(s.Open());
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_NE(s.LastError().find("locked"), std::string::npos) << s.LastError();
    EXPECT_EQ(s.Count(), 0u);
    lock.Release();
    s.Set("Serialize.AvatarManager", "new game");
    EXPECT_FALSE(s.Save());
    SettingStore disk(dir);
    ASSERT_TRUE(disk.Open());
    EXPECT_EQ(disk.Get("Serialize.AvatarManager"), "old");
}

// A commit whose log frames were written but whose sync failed is not known to be lost: the next
// opening may well find it. One that found the disk full never wrote its last frame.
TEST_F(StoreTest, AFailedCommitSaysWhetherItMayHaveReachedTheDisk) {
    using TestSupport::LogFault;
    struct Case {
        LogFault fault;
        bool mayHaveCompleted;
    } cases[] = {{LogFault::Sync, true}, {LogFault::Full, false}};
    TestSupport::FailingSync disk;
    for (const Case& c : cases) {
        SettingStore s(dir);
        ASSERT_TRUE(s.Open());
        s.Set("a", "old");
        ASSERT_TRUE(s.Save());
        s.Set("a", "new");
        disk.Arm(c.fault);
        EXPECT_FALSE(s.Save());
        EXPECT_EQ(s.SaveMayHaveCompleted(), c.mayHaveCompleted) << s.LastError();
        SettingStore after(dir);
        ASSERT_TRUE(after.Open());
        const auto value = after.Get("a");
        if (c.mayHaveCompleted)
            EXPECT_TRUE(value == "old" || value == "new") << value.value_or("(none)");
        else
            EXPECT_EQ(value, "old");
        // The next save that the disk takes is a plain success.
        EXPECT_TRUE(s.Save());
        EXPECT_FALSE(s.SaveMayHaveCompleted());
    }
    EXPECT_EQ(disk.Failures(), 2);
}

TEST_F(StoreTest, UnwritableFolderFailsTheSave) {
    SettingStore s(dir);
    s.Open();
    s.Set("a", "old");
    ASSERT_TRUE(s.Save());
    SettingStore writer(dir);
    writer.Open();
    writer.Set("a", "new");
    // Opening copied the log into the file; a log that cannot be created stands for a read-only
    // folder or a full disk (root ignores permissions, so chmod would not do).
    ASSERT_EQ(fs::file_size(dir / "settings.db-wal"), 0u);
    fs::remove(dir / "settings.db-wal");
    fs::remove(dir / "settings.db-shm");
    fs::create_directory(dir / "settings.db-wal");
    EXPECT_FALSE(writer.Save());
    fs::remove(dir / "settings.db-wal");
    SettingStore disk(dir);
    ASSERT_TRUE(disk.Open());
    EXPECT_EQ(disk.Get("a"), "old");
}

TEST_F(StoreTest, MissingFolderFailsToOpenAndToSave) {
    SettingStore s(dir / "does" / "not" / "exist");
    EXPECT_FALSE(s.Open());
    s.Set("a", "1");
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(s.LastError().empty());
}

TEST_F(StoreTest, CorruptFileIsReportedAndLeftAlone) {
    {
        std::FILE* f = std::fopen((dir / "settings.db").string().c_str(), "wb");
        std::fputs("this is not a database, but somebody's file", f);
        std::fclose(f);
    }
    auto before = fs::file_size(dir / "settings.db");
    SettingStore s(dir);
    EXPECT_FALSE(s.Open());
    s.Set("a", "1");
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(fs::file_size(dir / "settings.db"), before);
}

// Another program's database, or a store table of other columns, is not read as a store: opening
// it and saving into it leave every byte of it as it was (no switch to the store's log mode, no
// table added), and no log file appears beside it.
TEST_F(StoreTest, ADatabaseThatIsNotAStoreIsNeverChanged) {
    const char* const schemas[] = {
        "CREATE TABLE photos(id INTEGER PRIMARY KEY, path TEXT); INSERT INTO photos(path) VALUES('a.png')",
        "CREATE TABLE settings(name TEXT, data BLOB); INSERT INTO settings VALUES('x', 'y')",
        "CREATE TABLE preferences(id INTEGER); INSERT INTO preferences VALUES(7)",
    };
    for (const char* schema : schemas) {
        SCOPED_TRACE(schema);
        for (const char* name : {"settings.db", "preferences.db"}) {
            const fs::path file = dir / name;
            fs::remove(file);
            {
                sqlite3* db = nullptr;
                ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
                ASSERT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), SQLITE_OK);
                sqlite3_close(db);
            }
            const std::string before = ReadBytes(file);
            if (std::string(name) == "settings.db") {
                SettingStore s(dir);
                EXPECT_FALSE(s.Open());
                s.Set("a", "1");
                EXPECT_FALSE(s.Save());
            } else {
                PreferenceStore p(dir);
                EXPECT_FALSE(p.Open());
                p.SetInt("FirstOpen", 1);
                EXPECT_FALSE(p.Save());
            }
            EXPECT_EQ(ReadBytes(file), before) << name;
            EXPECT_FALSE(fs::exists(file.string() + "-wal")) << name;
        }
    }
    // A file of no bytes is a store to be: it is read as empty and saved into.
    fs::remove(dir / "settings.db");
    std::fclose(std::fopen((dir / "settings.db").string().c_str(), "wb"));
    SettingStore s(dir);
    ASSERT_TRUE(s.Open()) << s.LastError();
    s.Set("a", "1");
    EXPECT_TRUE(s.Save());
}

TEST_F(StoreTest, PreferencesKeepIntegersAndText) {
    {
        PreferenceStore p(dir);
        ASSERT_TRUE(p.Open());
        EXPECT_FALSE(p.HasKey("FirstOpen"));
        p.SetInt("FirstOpen", 1);
        p.SetString("name", "蚁");
        p.SetInt("big", -9000000000LL);
        ASSERT_TRUE(p.Save()) << p.LastError();
    }
    EXPECT_TRUE(fs::exists(dir / "preferences.db"));
    PreferenceStore p(dir);
    ASSERT_TRUE(p.Open());
    EXPECT_TRUE(p.HasKey("FirstOpen"));
    EXPECT_EQ(p.GetInt("FirstOpen"), 1);
    EXPECT_EQ(p.GetInt("big"), -9000000000LL);
    EXPECT_EQ(p.GetString("name"), "蚁");
    EXPECT_EQ(p.GetInt("name", 7), 7); // text asked as a number: the fallback
    EXPECT_EQ(p.GetString("missing", "x"), "x");
    EXPECT_TRUE(p.DeleteKey("FirstOpen"));
    ASSERT_TRUE(p.Save());
    PreferenceStore again(dir);
    again.Open();
    EXPECT_FALSE(again.HasKey("FirstOpen"));
}

} // namespace
