// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Platform/DataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Engine::Platform::DataFolder;

TEST(DataFolder, AGivenFolderIsCreatedAndEndsWithASlash) {
    const fs::path base = fs::temp_directory_path() / ("quillara-data-" + std::to_string(::getpid()));
    const auto got = DataFolder::Resolve((base / "a" / "b").string());
    ASSERT_TRUE(got);
    EXPECT_TRUE(fs::is_directory(base / "a" / "b"));
    EXPECT_EQ(got->back(), '/');

    fs::remove_all(base);
}

// The player is told which folder cannot be used and what is in its way.
TEST(DataFolder, AnUnusableFolderIsNamedWithTheReason) {
    const fs::path base = fs::temp_directory_path() / ("quillara-data-" + std::to_string(::getpid()));
    fs::create_directories(base);
    std::ofstream(base / "file") << "x";
    struct Case {
        fs::path folder;
        std::string reason;
    } cases[] = {
        {base / "file", "“" + (base / "file").string() + "”:这个位置是一个文件,不是文件夹。"},
        {base / "file" / "sub" / "saves",
         "它所在的“" + (base / "file").string() + "”是一个文件,不是文件夹。"},
        {base / std::string(300, 'x'), "无法创建这个文件夹(File name too long)。"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DataFolder::Resolve(c.folder.string(), &error)) << c.folder;
        EXPECT_EQ(error.rfind("无法使用存档文件夹“" + c.folder.string() + "”:", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    fs::remove_all(base);
}

} // namespace
