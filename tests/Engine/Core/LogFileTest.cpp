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

// The records of a load or save are whole JSON texts: only the debug level keeps them; below it the
// line still tells which record and how long it was.
TEST_F(LogFileTest, LongRecordsAreCutBelowTheDebugLevel) {
    const std::string record = "保存Serialize.ShopManager,info:" + std::string(2000, 'x');
    std::string error;
    for (bool debug : {false, true}) {
        {
            auto log = LogFile::Open(folder.string(), debug, error);
            ASSERT_TRUE(log) << error;
            Engine::Log::Info(record);
        }
        const std::string text = Read(folder / LogFile::FileName);
        EXPECT_EQ(text.find(record) != std::string::npos, debug) << text.size();
        EXPECT_NE(text.find("保存Serialize.ShopManager,info:"), std::string::npos);
        if (!debug) {
            EXPECT_NE(text.find("bytes in all"), std::string::npos);
        }
    }
}

} // namespace
