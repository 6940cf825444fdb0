// SPDX-License-Identifier: GPL-3.0-or-later
// The save store on a real settings.db: what is read at start-up, what a save writes, and that a
// failed write is reported as a failure with the previous save and the game left intact.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DevicePersistence.h"
#include "Game/DataCenter/SerializeDataManager.h"
#include "Game/Support/GameHarness.h"
#include "Support/SqliteFaults.h"

namespace {

class SaveStoreTest : public ::testing::Test {
  protected:
    TestSupport::GameHarness game;
    Game::DataCenter::SerializeDataManager& Store() {
        return static_cast<Game::DataCenter::SerializeDataManager&>(*game.DataCenter->DataManager);
    }
};

TEST_F(SaveStoreTest, FirstStartHasNothingAndTheFirstSaveCreatesTheEntries) {
    EXPECT_TRUE(Store().InfoMap.empty());
    game.EnterGame();
    game.Save();
    EXPECT_EQ(game.OnDisk("FoodManager"), "{}");
}

TEST_F(SaveStoreTest, KeysContainingSerializeAnywhereAreReadAndWrittenBack) {
    game.Settings->Set("MySerializeX", "kept");
    game.Settings->Set("Other", "not ours");
    ASSERT_TRUE(game.Settings->Save());
    game.Restart();
    EXPECT_EQ(Store().InfoMap.count("MySerializeX"), 1u);
    EXPECT_EQ(Store().InfoMap.count("Other"), 0u);
    game.EnterGame();
    game.Save();
    game.Restart();
    EXPECT_EQ(game.Settings->Get("MySerializeX"), "kept");
    EXPECT_EQ(game.Settings->Get("Other"), "not ours");
}

TEST_F(SaveStoreTest, EmptyTextIsNeverStored) {
    game.DataCenter->SaveInfo("Counter", "");
    EXPECT_TRUE(Store().InfoMap.empty());
    game.DataCenter->SaveInfo("Counter", "{}");
    game.DataCenter->SaveInfo("Counter", "");
    EXPECT_EQ(Store().InfoMap.at("Serialize.Counter"), "{}");
}

TEST_F(SaveStoreTest, LoadInfoOfAMissingNameIsSilent) {
    Engine::Log::Capture log;
    EXPECT_FALSE(game.DataCenter->LoadInfo("Nothing").has_value());
    EXPECT_TRUE(log.Lines().empty());
}

// Another process holds the database's write lock for the duration of the object.
class Locker {
  public:
    explicit Locker(const std::filesystem::path& file) {
        sqlite3_open(file.string().c_str(), &m_db);
        locked = sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Locker() {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    bool locked = false;

  private:
    sqlite3* m_db = nullptr;
};

enum class Breakage { LockedFile, UnwritableFolder };

class FailedSave : public SaveStoreTest, public ::testing::WithParamInterface<Breakage> {};

TEST_P(FailedSave, IsReportedAndKeepsTheOldSaveAndTheGame) {
    game.DataCenter->SaveInfo("Counter", R"({"Value":1})");
    ASSERT_TRUE(game.DataCenter->Save());
    game.Restart();
    game.DataCenter->SaveInfo("Counter", R"({"Value":2})");
    game.DataCenter->SaveInfo("Other", R"({"Value":3})");
    game.Frame();
    game.Notices.clear();

    bool saved;
    if (GetParam() == Breakage::LockedFile) {
        Locker other(game.Data.Path() / "settings.db");
        ASSERT_TRUE(other.locked);
        saved = game.DataCenter->Save();
    } else {
        // The restart copied the log into the file; a log that cannot be created stands for a
        // read-only folder or a full disk.
        const auto dir = game.Data.Path();
        ASSERT_EQ(std::filesystem::file_size(dir / "settings.db-wal"), 0u);
        std::filesystem::remove(dir / "settings.db-wal");
        std::filesystem::remove(dir / "settings.db-shm");
        std::filesystem::create_directory(dir / "settings.db-wal");
        saved = game.DataCenter->Save();
        std::filesystem::remove(game.Data.Path() / "settings.db-wal");
    }
    EXPECT_FALSE(saved);
    game.Frame();
    ASSERT_EQ(game.Notices.size(), 1u);
    EXPECT_EQ(game.Notices[0].Title, "保存失败");
    EXPECT_EQ(game.OnDisk("Counter"), R"({"Value":1})");
    EXPECT_FALSE(game.OnDisk("Other").has_value());
    EXPECT_EQ(Store().InfoMap.at("Serialize.Counter"), R"({"Value":2})");

    // Once the disk is back, saving again writes everything.
    EXPECT_TRUE(game.DataCenter->Save());
    EXPECT_EQ(game.OnDisk("Counter"), R"({"Value":2})");
    EXPECT_EQ(game.OnDisk("Other"), R"({"Value":3})");
}

INSTANTIATE_TEST_SUITE_P(Disk, FailedSave,
                         ::testing::Values(Breakage::LockedFile, Breakage::UnwritableFolder),
                         [](const ::testing::TestParamInfo<Breakage>& info) {
                             return info.param == Breakage::LockedFile ? std::string("LockedFile")
                                                                       : std::string("UnwritableFolder");
                         });

} // namespace

namespace {

const std::string kRefused = "启动时未能读取原有存档,为保护它本次游戏不能保存,请关闭游戏后再试";

// A settings file that is not a database: the game starts without a save, and saving fails
// (with its notice) rather than replacing the file.
TEST(SaveStoreStart, UnreadableSettingsFileIsNeverOverwritten) {
    TestSupport::GameHarness game;
    const auto file = game.Data.Path() / "settings.db";
    game.Settings.reset();
    std::filesystem::remove(game.Data.Path() / "settings.db-wal");
    std::filesystem::remove(game.Data.Path() / "settings.db-shm");
    {
        std::FILE* f = std::fopen(file.string().c_str(), "wb");
        std::fputs("an old save that some tool damaged", f);
        std::fclose(f);
    }
    Engine::Log::Capture log;
    game.Restart();
    EXPECT_TRUE(log.HasError("存档读取失败"));
    game.EnterGame();
    game.Save();
    game.Frame();
    ASSERT_FALSE(game.Notices.empty());
    EXPECT_EQ(game.Notices.back().Title, "保存失败");
    EXPECT_EQ(game.Notices.back().Content, kRefused);
    EXPECT_EQ(std::filesystem::file_size(file), std::string("an old save that some tool damaged").size());
}

// Another program holds settings.db through the start-up (longer than the store waits): the run
// plays a new game, and neither a save during the lock nor one after it replaces the real save.
TEST(SaveStoreStart, ASaveLockedAtStartUpIsNeverOverwritten) {
    TestSupport::GameHarness game;
    game.DataCenter->SaveInfo("AvatarManager", R"({"Money":1234,"Time":21})");
    ASSERT_TRUE(game.DataCenter->Save());
    auto lock = std::make_unique<TestSupport::ExclusiveLock>(game.Data.Path() / "settings.db");
    ASSERT_TRUE(lock->locked);
    Engine::Log::Capture log;
    game.Restart();
    EXPECT_TRUE(log.HasError("存档读取失败"));
    EXPECT_TRUE(game.DataCenter->SaveUnread());
    game.EnterGame();
    for (bool locked : {true, false}) {
        if (!locked) lock.reset();
        game.Frame();
        game.Notices.clear();
        game.Save();
        game.Frame();
        ASSERT_EQ(game.Notices.size(), 1u);
        EXPECT_EQ(game.Notices[0].Title, "保存失败");
        EXPECT_EQ(game.Notices[0].Content, kRefused);
    }
    EXPECT_EQ(game.OnDisk("AvatarManager"), R"({"Money":1234,"Time":21})");
    EXPECT_FALSE(game.OnDisk("CabinetManager").has_value());
    // The next start, with the file free again, reads the player's save.
    game.Restart();
    EXPECT_FALSE(game.DataCenter->SaveUnread());
    EXPECT_EQ(game.DataCenter->LoadInfo("AvatarManager"), R"({"Money":1234,"Time":21})");
}

// The disk took the commit's log but did not confirm it: the notice must not promise that the
// previous save is intact, because the new one may well be what the next start reads.
TEST(SaveStoreStart, ASaveWhoseSyncFailedMayHaveCompleted) {
    TestSupport::GameHarness game;
    TestSupport::FailingSync disk;
    game.DataCenter->SaveInfo("Counter", R"({"Value":1})");
    disk.Arm();
    EXPECT_FALSE(game.DataCenter->Save());
    game.Frame();
    ASSERT_EQ(game.Notices.size(), 1u);
    EXPECT_EQ(game.Notices[0].Title, "保存失败");
    EXPECT_EQ(game.Notices[0].Content, "保存可能没有完成,请再保存一次");
}

// On a page the files reach the device (IndexedDB) only after the save has returned: once a copy
// there has failed, a save is not reported as kept, and the next one is once a copy succeeded.
TEST(SaveStoreStart, ASaveTheDeviceMayNotKeepIsNotReportedAsSaved) {
    TestSupport::GameHarness game;
    struct DeviceBack {
        ~DeviceBack() { Engine::Storage::DeviceCopyEnded(true, {}); }
    } deviceBack;
    game.DataCenter->SaveInfo("Counter", R"({"Value":1})");
    {
        Engine::Log::Capture log;
        Engine::Storage::DeviceCopyEnded(false, "QuotaExceededError: the browser refused the write");
        EXPECT_TRUE(log.HasError("the device did not keep the files written last: QuotaExceededError"));
    }
    {
        Engine::Log::Capture log;
        EXPECT_FALSE(game.DataCenter->Save());
        EXPECT_TRUE(log.HasError(
            "存档写入失败:the device did not keep the last copy of the files (QuotaExceededError"));
    }
    game.Frame();
    ASSERT_EQ(game.Notices.size(), 1u);
    EXPECT_EQ(game.Notices[0].Title, "保存失败");
    EXPECT_EQ(game.Notices[0].Content, "保存可能没有完成,请再保存一次");
    EXPECT_EQ(game.OnDisk("Counter"), R"({"Value":1})"); // the page's own copy has it

    Engine::Storage::DeviceCopyEnded(true, {});
    game.Notices.clear();
    EXPECT_TRUE(game.DataCenter->Save());
    game.Frame();
    ASSERT_EQ(game.Notices.size(), 1u);
    EXPECT_EQ(game.Notices[0].Title, "保存成功");
}

// A save reported as saved whose copy to the device then fails: the player is told once, as when
// a save fails; a failure with no save reported since, or a second failure in a row, says nothing.
TEST(SaveStoreStart, ASaveTheDeviceLosesAfterItWasReportedIsToldOnce) {
    TestSupport::GameHarness game;
    struct DeviceBack {
        ~DeviceBack() { Engine::Storage::DeviceCopyEnded(true, {}); }
    } deviceBack;
    Engine::Storage::DeviceCopyEnded(false, "nothing saved yet");
    Engine::Storage::DeviceCopyEnded(true, {});
    game.Frame();
    EXPECT_TRUE(game.Notices.empty()) << "no save was reported";

    game.DataCenter->SaveInfo("Counter", R"({"Value":1})");
    EXPECT_TRUE(game.DataCenter->Save());
    game.Frame();
    game.Notices.clear();
    {
        Engine::Log::Capture log;
        Engine::Storage::DeviceCopyEnded(false, "AbortError: the tab went away");
        Engine::Storage::DeviceCopyEnded(false, "AbortError: again");
        EXPECT_TRUE(log.HasError("AbortError: the tab went away"));
    }
    game.Frame();
    ASSERT_EQ(game.Notices.size(), 1u);
    EXPECT_EQ(game.Notices[0].Title, "保存失败");
    EXPECT_EQ(game.Notices[0].Content, "保存可能没有完成,请再保存一次");

    // Kept again, saved again and lost again: told again.
    Engine::Storage::DeviceCopyEnded(true, {});
    EXPECT_TRUE(game.DataCenter->Save());
    game.Frame();
    game.Notices.clear();
    Engine::Storage::DeviceCopyEnded(false, "QuotaExceededError");
    game.Frame();
    EXPECT_EQ(game.Notices.size(), 1u);
}

} // namespace
