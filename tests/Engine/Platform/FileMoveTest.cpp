// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Platform/FileMove.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Engine::Platform::FileMove;
using Result = FileMove::Result;
using Answer = FileMove::StepAnswer;

// Every file below a folder with its contents ("AssetCache/a/b" -> "..."), temporaries included.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[fs::relative(entry.path(), folder).string()] = text.str();
    }
    return files;
}

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class FileMoveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_base =
            fs::temp_directory_path() / ("quillara-move-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_base);
        m_old = m_base / "old";
        m_new = m_base / "new";
    }
    void TearDown() override { fs::remove_all(m_base); }

    // A store with its write-ahead file, and a folder of cached packages, as an earlier version
    // left them; `other` lies beside them and is no part of the move.
    void Fill() {
        Write(m_old / "prefs.db", std::string(70000, 'p'));
        Write(m_old / "prefs.db-wal", "the last changes");
        Write(m_old / "cache" / "pkg" / "a.bundle", "bundle bytes");
        Write(m_old / "cache" / "manifest.json", "{}");
        Write(m_old / "other", "stays");
    }

    std::map<std::string, std::string> Expected(const FileMove::Unit& unit) {
        std::map<std::string, std::string> want;
        for (const auto& [name, text] : m_original)
            for (const std::string& part : [&] {
                     auto parts = unit.Companions;
                     parts.push_back(unit.Main);
                     return parts;
                 }())
                if (name == part || name.rfind(part + "/", 0) == 0) want[name] = text;
        return want;
    }

    fs::path m_base, m_old, m_new;
    std::map<std::string, std::string> m_original;
};

const FileMove::Unit Store{"prefs.db", {"prefs.db-wal", "prefs.db-shm"}};
const FileMove::Unit Cache{"cache", {}};

// The number of steps a whole move of the unit takes.
int StepsOf(const FileMove::Unit& unit, const fs::path& from, const fs::path& to) {
    int steps = 0;
    std::string detail;
    EXPECT_EQ(FileMove::Move(from, to, unit, detail,
                             [&](const std::string&) {
                                 ++steps;
                                 return Answer::Go;
                             }),
              Result::Moved)
        << detail;
    return steps;
}

TEST_F(FileMoveTest, AWholeMoveLeavesEverythingInTheNewFolderAndNothingInTheOld) {
    Fill();
    m_original = Contents(m_old);
    for (const auto& unit : {Store, Cache}) {
        std::string detail;
        EXPECT_EQ(FileMove::Move(m_old, m_new, unit, detail), Result::Moved) << detail;
    }
    auto want = Expected(Store);
    want.merge(Expected(Cache));
    EXPECT_EQ(Contents(m_new), want);
    EXPECT_EQ(Contents(m_old), (std::map<std::string, std::string>{{"other", "stays"}}));
    std::string detail;
    EXPECT_EQ(FileMove::Move(m_old, m_new, Store, detail), Result::NothingToMove);
}

// Stopped (as a kill) or failed (as an I/O error) at every step of the move, one folder always
// holds the whole file: the old one while the move is not complete, and the next move completes
// it from there.
TEST_F(FileMoveTest, AMoveStoppedOrFailedAtAnyStepLosesNothingAndTheNextOneCompletes) {
    for (const auto& unit : {Store, Cache}) {
        Fill();
        m_original = Contents(m_old);
        const auto want = Expected(unit);
        const int steps = StepsOf(unit, m_old, m_new);
        ASSERT_GT(steps, 3);
        for (const Answer answer : {Answer::Stop, Answer::Fail}) {
            for (int at = 0; at < steps; ++at) {
                SCOPED_TRACE(unit.Main + (answer == Answer::Stop ? " stopped" : " failed") + " at step " +
                             std::to_string(at));
                fs::remove_all(m_base);
                Fill();
                int step = 0;
                std::string detail;
                const Result first = FileMove::Move(m_old, m_new, unit, detail, [&](const std::string&) {
                    return step++ == at ? answer : Answer::Go;
                });
                if (answer == Answer::Stop) {
                    EXPECT_EQ(first, Result::Stopped);
                }
                if (answer == Answer::Fail) {
                    EXPECT_NE(first, Result::Stopped);
                    EXPECT_FALSE(detail.empty());
                }
                // What this run goes on with is whole (a stopped run goes on with nothing).
                auto used = Contents(FileMove::UsesNewFolder(first) ? m_new : m_old);
                if (answer == Answer::Fail) {
                    for (const auto& [name, text] : want)
                        EXPECT_EQ(used[name], text) << name;
                }
                if (first == Result::Failed)
                    for (const auto& [name, text] : Contents(m_new))
                        ADD_FAILURE() << "left in the new folder after a failed move: " << name;
                // The next start completes the move.
                const Result next = FileMove::Move(m_old, m_new, unit, detail);
                EXPECT_TRUE(next == Result::Moved || next == Result::NothingToMove)
                    << FileMove::Describe(next);
                EXPECT_EQ(Contents(m_new), want);
                auto rest = m_original;
                for (const auto& [name, text] : want)
                    rest.erase(name);
                EXPECT_EQ(Contents(m_old), rest) << detail;
            }
        }
    }
}

// A new folder with its own copy keeps it and the old copy is left as it is; a copy the same as
// the old one is what a move stopped before its removals left, and the removals are done now.
TEST_F(FileMoveTest, BothFoldersHoldingTheFileKeepTheNewOneAndLeaveADifferentOldOne) {
    Fill();
    Write(m_new / "prefs.db", "a newer game's preferences");
    const auto before = Contents(m_old);
    std::string detail;
    EXPECT_EQ(FileMove::Move(m_old, m_new, Store, detail), Result::BothPresent);
    EXPECT_NE(detail.find(m_new.string()), std::string::npos) << detail;
    EXPECT_EQ(Contents(m_old), before);
    EXPECT_EQ(Contents(m_new)["prefs.db"], "a newer game's preferences");

    fs::remove_all(m_new);
    fs::create_directories(m_new);
    fs::copy(m_old / "prefs.db", m_new / "prefs.db");
    fs::copy(m_old / "prefs.db-wal", m_new / "prefs.db-wal");
    EXPECT_EQ(FileMove::Move(m_old, m_new, Store, detail), Result::Moved) << detail;
    EXPECT_FALSE(fs::exists(m_old / "prefs.db"));
    EXPECT_FALSE(fs::exists(m_old / "prefs.db-wal"));

    // A log of an earlier run gives way to the new folder's own.
    Write(m_old / "game.log", "an old run");
    Write(m_new / "game.log", "this run");
    EXPECT_EQ(FileMove::Move(m_old, m_new, {"game.log", {}, true}, detail), Result::Moved);
    EXPECT_FALSE(fs::exists(m_old / "game.log"));
    EXPECT_EQ(Contents(m_new)["game.log"], "this run");
}

// An old folder whose files cannot be removed (read-only): the copy is used, the old one stays.
TEST_F(FileMoveTest, AnOldFolderThatCannotBeChangedKeepsItsCopyAndTheNewOneIsUsed) {
    Fill();
    m_original = Contents(m_old);
    std::string detail;
    const Result result = FileMove::Move(m_old, m_new, Store, detail, [&](const std::string& step) {
        return step.rfind("remove " + m_old.string(), 0) == 0 ? Answer::Fail : Answer::Go;
    });
    EXPECT_EQ(result, Result::MovedOldKept);
    EXPECT_TRUE(FileMove::UsesNewFolder(result));
    EXPECT_EQ(Contents(m_new), Expected(Store));
    EXPECT_EQ(Contents(m_old), m_original);
}

} // namespace
