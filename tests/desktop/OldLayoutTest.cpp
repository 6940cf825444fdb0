// SPDX-License-Identifier: GPL-3.0-or-later
#include "OldLayout.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Engine::Platform::FileMove;
using Engine::Platform::PlayerFolders;
using Quillara::OldLayout;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class OldLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::remove_all(m_base);
        const fs::path old = m_base / "data/Quillara/Quillara";
        fs::create_directories(old / "AssetCache");
        for (const auto& [name, text] : Files())
            std::ofstream(old / name, std::ios::binary) << text;
    }
    void TearDown() override { fs::remove_all(m_base); }

    // What an earlier version leaves in its one folder.
    static std::map<std::string, std::string> Files() {
        return {{"settings.db", "the save"},
                {"settings.db-wal", "the save's last pages"},
                {"preferences.db", "the consent"},
                {"quillara.log", "the last run"},
                {"quillara.log.1", "the run before"},
                {"AssetCache/package.bundle", "downloaded"},
                {"screenshot-20260101-1.png", "a picture"}};
    }
    // Where each of them belongs.
    static std::map<std::string, std::string> Homes() {
        return {{"settings.db", "data/quillara"},
                {"settings.db-wal", "data/quillara"},
                {"preferences.db", "config/quillara"},
                {"quillara.log", "state/quillara"},
                {"quillara.log.1", "state/quillara"},
                {"AssetCache/package.bundle", "cache/quillara"},
                {"screenshot-20260101-1.png", "pictures/Quillara"}};
    }

    PlayerFolders Folders() const {
        const std::string b = m_base.string();
        return {b + "/data/quillara/",  b + "/config/quillara/",   b + "/cache/quillara/",
                b + "/state/quillara/", b + "/pictures/Quillara/", b + "/data/Quillara/Quillara/"};
    }

    // Where the folders say the file is.
    static fs::path Through(const PlayerFolders& folders, const std::string& name) {
        const std::map<std::string, const std::string*> by{{"data/quillara", &folders.Data},
                                                           {"config/quillara", &folders.Config},
                                                           {"cache/quillara", &folders.Cache},
                                                           {"state/quillara", &folders.State},
                                                           {"pictures/Quillara", &folders.Screenshots}};
        return fs::path(*by.at(Homes().at(name))) / name;
    }

    // Every file, read from where the folders say it is.
    void ExpectEverythingFoundThrough(const PlayerFolders& folders) {
        for (const auto& [name, text] : Files())
            EXPECT_EQ(Read(Through(folders, name)), text) << name << " through " << Through(folders, name);
    }

    // After a move that failed: the files in use are found through the folders, and every other
    // one is there or still in the old folder, for the next start.
    void ExpectEachFileKeptFor(const PlayerFolders& folders) {
        for (const auto& [name, text] : Files()) {
            const fs::path in = Through(folders, name);
            const bool inUse = name == "settings.db" || name == "preferences.db" || name == "quillara.log" ||
                               name.rfind("AssetCache/", 0) == 0;
            if (inUse || fs::exists(in))
                EXPECT_EQ(Read(in), text) << name << " through " << in;
            else
                EXPECT_EQ(Read(fs::path(folders.Earlier) / name), text) << name << " in the old folder";
        }
    }

    fs::path m_base = fs::temp_directory_path() / ("quillara-old-layout-" + std::to_string(::getpid()));
};

TEST_F(OldLayoutTest, EachFileMovesToItsFolderAndTheOldFolderGoes) {
    PlayerFolders folders = Folders();
    const OldLayout::Outcome outcome = OldLayout::MoveOut(folders);
    EXPECT_TRUE(outcome.HeldByAnother.empty());
    EXPECT_EQ(folders.Data, Folders().Data);
    ExpectEverythingFoundThrough(folders);
    EXPECT_FALSE(fs::exists(m_base / "data/Quillara")) << "the emptied old folder stays";
    EXPECT_EQ(outcome.Lines.size(), Files().size() - 1)
        << "one line a moved file (the wal goes with its store)";
}

// Stopped at any step (as a kill) the next start completes the move; failing at any step (an
// I/O error) the run goes on with every file found, the kinds that did not move read from the old
// folder.
TEST_F(OldLayoutTest, AMoveStoppedOrFailedAtAnyStepLosesNothing) {
    int steps = 0;
    {
        PlayerFolders folders = Folders();
        OldLayout::MoveOut(folders, [&](const std::string&) {
            ++steps;
            return FileMove::StepAnswer::Go;
        });
    }
    ASSERT_GT(steps, 10);
    for (const auto answer : {FileMove::StepAnswer::Stop, FileMove::StepAnswer::Fail}) {
        for (int at = 0; at < steps; ++at) {
            SCOPED_TRACE((answer == FileMove::StepAnswer::Stop ? "stopped at step " : "failed at step ") +
                         std::to_string(at));
            SetUp();
            PlayerFolders folders = Folders();
            int step = 0;
            OldLayout::MoveOut(folders, [&](const std::string&) {
                return step++ == at ? answer : FileMove::StepAnswer::Go;
            });
            if (answer == FileMove::StepAnswer::Fail) ExpectEachFileKeptFor(folders);
            PlayerFolders next = Folders();
            OldLayout::MoveOut(next);
            EXPECT_EQ(next.Data, Folders().Data);
            ExpectEverythingFoundThrough(next);
            EXPECT_FALSE(fs::exists(m_base / "data/Quillara"));
        }
    }
}

// A game of an earlier version still running on the old folder keeps its files: nothing moves.
TEST_F(OldLayoutTest, NothingMovesWhileAGameHoldsTheOldFolder) {
    std::unique_ptr<Engine::Platform::InstanceLock> held;
    std::string error;
    ASSERT_EQ(Engine::Platform::InstanceLock::Acquire(Folders().Earlier, held, error),
              Engine::Platform::InstanceLock::Outcome::Acquired);
    // flock locks belong to the open file: a second open in this process is refused like another's.
    PlayerFolders folders = Folders();
    const OldLayout::Outcome outcome = OldLayout::MoveOut(folders);
    EXPECT_NE(outcome.HeldByAnother.find("already running"), std::string::npos) << outcome.HeldByAnother;
    EXPECT_TRUE(fs::exists(m_base / "data/Quillara/Quillara/settings.db"));
    EXPECT_FALSE(fs::exists(m_base / "data/quillara/settings.db"));
}

} // namespace
