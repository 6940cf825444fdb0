// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Core/LogFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Engine::Log::LogFile;

// A file that cannot be opened reads as an empty string, so a missing log shows up as a failed
// search.
std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Log::SetEchoToStderr(false);
        fs::create_directories(folder);
    }
    void TearDown() override {
        Engine::Log::SetEchoToStderr(true);
        fs::remove_all(folder);
    }
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("quillara-logfile-" + std::to_string(::getpid()));
};

TEST_F(LogFileTest, EveryLineHasItsTimeAndLevel) {
    std::string error;
    {
        auto log = LogFile::Open(folder.string(), false, error);
        ASSERT_TRUE(log) << error;
        Engine::Log::Info("添加蚂蚁1");
        Engine::Log::Error("something failed");
    }
    // No file is open at this point, so this line must not reach the text read below.
    Engine::Log::Info("after the file is closed");
    const std::string text = Read(folder / LogFile::FileName);
    EXPECT_TRUE(
        std::regex_search(text, std::regex(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[info\] 添加蚂蚁1\n)")))
        << text;
    EXPECT_TRUE(std::regex_search(
        text, std::regex(R"(\n\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[error\] something failed\n$)")))
        << text;
    EXPECT_EQ(text.find("after the file"), std::string::npos);
}

// Each run starts a new file; the older ones are kept up to a few, newest first.
TEST_F(LogFileTest, RunsRotateAndKeepAFewFiles) {
    std::string error;
    // The literals below fit a Kept of 3: five runs leave run 5 in the base file, run 4 in .1 and
    // run 2 in .3, while run 1 has been dropped.
    for (int run = 1; run <= LogFile::Kept + 2; ++run) {
        auto log = LogFile::Open(folder.string(), false, error);
        ASSERT_TRUE(log) << error;
        Engine::Log::Info("run " + std::to_string(run));
    }
    const std::string base = (folder / LogFile::FileName).string();
    EXPECT_NE(Read(base).find("run 5"), std::string::npos);
    EXPECT_NE(Read(base + ".1").find("run 4"), std::string::npos);
    EXPECT_NE(Read(base + ".3").find("run 2"), std::string::npos);
    EXPECT_FALSE(fs::exists(base + ".4"));
}

// A folder under the log's name or one of its old names is the player's, not the log's: the log
// refuses the first and rotates around the second, and neither loses what it holds.
TEST_F(LogFileTest, FoldersUnderTheLogsNamesAreLeftAlone) {
    const std::string base = (folder / LogFile::FileName).string();
    for (const std::string& name : {base, base + ".2"}) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        fs::create_directories(name);
        std::ofstream(name + "/kept.txt") << "mine";
        std::string error;
        for (int run = 1; run <= LogFile::Kept + 1; ++run) {
            auto log = LogFile::Open(folder.string(), false, error);
            if (name == base) {
                EXPECT_FALSE(log);
                EXPECT_NE(error.find(base), std::string::npos) << error;
            } else {
                ASSERT_TRUE(log) << error;
                Engine::Log::Info("run " + std::to_string(run));
            }
        }
        EXPECT_EQ(Read(name + "/kept.txt"), "mine");
        EXPECT_TRUE(fs::is_directory(name));
        if (name != base) {
            EXPECT_NE(Read(base).find("run 4"), std::string::npos);
        }
    }
}

// The records of a load or save are whole JSON texts: only the debug level keeps them; below it the
// line still tells which record and how long it was.
TEST_F(LogFileTest, LongRecordsAreCutBelowTheDebugLevel) {
    const std::string record = "保存Serialize.ShopManager,info:" + std::string(2000, 'x');
    std::string error;
    // Both passes use the same folder; opening the second log rotates the first away, so the text
    // read belongs to the current pass.
    for (bool debug : {false, true}) {
        {
            auto log = LogFile::Open(folder.string(), debug, error);
            ASSERT_TRUE(log) << error;
            Engine::Log::Info(record);
        }
        const std::string text = Read(folder / LogFile::FileName);
        // The full record must be present exactly when debug is on. On failure the size is printed
        // instead of more than 2000 characters of text.
        EXPECT_EQ(text.find(record) != std::string::npos, debug) << text.size();
        EXPECT_NE(text.find("保存Serialize.ShopManager,info:"), std::string::npos);
        if (!debug) {
            EXPECT_NE(text.find("bytes in all"), std::string::npos);
        }
    }
}

} // namespace
