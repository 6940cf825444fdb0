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

    std::ofstream(base / "file") << "x";
    std::string error;
    EXPECT_FALSE(DataFolder::Resolve((base / "file").string(), &error)) << "a file is not a folder";
    EXPECT_FALSE(error.empty());
    fs::remove_all(base);
}

} // namespace
