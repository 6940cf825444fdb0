// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Platform/DataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;
using Engine::Platform::DataFolder;
using Engine::Platform::PlayerFolders;

DataFolder::Environment Env(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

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
    // The stream is a temporary, closed when the statement ends, so the file exists before Resolve
    // meets it.
    std::ofstream(base / "file") << "x";
    // The 300-character name exceeds the usual limit of 255 bytes, so creation itself fails.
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
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix check.
        EXPECT_EQ(error.rfind("无法使用存档文件夹“" + c.folder.string() + "”:", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    fs::remove_all(base);
}

// Each kind of file in its XDG folder; a relative value is ignored as the rules say, the
// default below HOME taking its place; the pictures folder is the one user-dirs.dirs names.
TEST(DataFolder, EachKindOfFileGoesToItsXdgFolder) {
    const std::string base =
        (fs::temp_directory_path() / ("quillara-xdg-" + std::to_string(::getpid()))).string();
    fs::remove_all(base);
    const std::string home = base + "/home";
    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        std::string userDirs; // user-dirs.dirs of the config folder, when not empty
        PlayerFolders want;
    } cases[] = {
        {"defaults below HOME",
         {{"HOME", home}},
         "",
         {home + "/.local/share/quillara/", home + "/.config/quillara/", home + "/.cache/quillara/",
          home + "/.local/state/quillara/", home + "/.local/share/quillara/",
          home + "/.local/share/Quillara/Quillara/"}},
        {"every XDG folder set",
         {{"HOME", home},
          {"XDG_DATA_HOME", base + "/d"},
          {"XDG_CONFIG_HOME", base + "/c"},
          {"XDG_CACHE_HOME", base + "/k"},
          {"XDG_STATE_HOME", base + "/s"}},
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         {base + "/d/quillara/", base + "/c/quillara/", base + "/k/quillara/", base + "/s/quillara/",
          home + "/Bilder/Quillara/", base + "/d/Quillara/Quillara/"}},
        {"relative values ignored",
         {{"HOME", home},
          {"XDG_DATA_HOME", "d"},
          {"XDG_CONFIG_HOME", "./c"},
          {"XDG_CACHE_HOME", ""},
          {"XDG_STATE_HOME", "s/"}},
         "",
         {home + "/.local/share/quillara/", home + "/.config/quillara/", home + "/.cache/quillara/",
          home + "/.local/state/quillara/", home + "/.local/share/quillara/",
          home + "/.local/share/Quillara/Quillara/"}},
        {"a pictures folder set to the home folder is none",
         {{"HOME", home}},
         "# written by "
         "xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/\"\n",
         {home + "/.local/share/quillara/", home + "/.config/quillara/", home + "/.cache/quillara/",
          home + "/.local/state/quillara/", home + "/.local/share/quillara/",
          home + "/.local/share/Quillara/Quillara/"}},
        {"an absolute pictures folder, and the environment's when the file names none",
         {{"HOME", home}, {"XDG_PICTURES_DIR", base + "/env-pictures"}},
         "",
         {home + "/.local/share/quillara/", home + "/.config/quillara/", home + "/.cache/quillara/",
          home + "/.local/state/quillara/", base + "/env-pictures/Quillara/",
          home + "/.local/share/Quillara/Quillara/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(base);
        const auto configHome =
            c.env.count("XDG_CONFIG_HOME") && c.env.at("XDG_CONFIG_HOME").rfind('/', 0) == 0
                ? c.env.at("XDG_CONFIG_HOME")
                : home + "/.config";
        if (!c.userDirs.empty()) {
            fs::create_directories(configHome);
            std::ofstream(configHome + "/user-dirs.dirs") << c.userDirs;
        }
        std::string error;
        std::vector<std::string> notes;
        const auto got = DataFolder::ResolveAll("", Env(c.env), error, notes);
        ASSERT_TRUE(got) << error;
        EXPECT_EQ(got->Data, c.want.Data);
        EXPECT_EQ(got->Config, c.want.Config);
        EXPECT_EQ(got->Cache, c.want.Cache);
        EXPECT_EQ(got->State, c.want.State);
        EXPECT_EQ(got->Screenshots, c.want.Screenshots);
        EXPECT_EQ(got->Earlier, c.want.Earlier);
        EXPECT_TRUE(notes.empty());
        for (const std::string* made : {&got->Data, &got->Config, &got->Cache, &got->State})
            EXPECT_TRUE(fs::is_directory(*made)) << *made;
    }

    // --data-dir keeps everything in its folder, and nothing moves there from elsewhere.
    std::string error;
    std::vector<std::string> notes;
    const auto given = DataFolder::ResolveAll(base + "/given", Env({{"HOME", home}}), error, notes);
    ASSERT_TRUE(given) << error;
    const std::string dir = base + "/given/";
    EXPECT_EQ((std::vector<std::string>{given->Data, given->Config, given->Cache, given->State,
                                        given->Screenshots}),
              std::vector<std::string>(5, dir));
    EXPECT_TRUE(given->Earlier.empty());
    fs::remove_all(base);
}

// A folder of the XDG layout that cannot be made is no reason not to play: that kind stays beside
// the save, and the log says so. The save's own folder is the one that must work.
TEST(DataFolder, AnUnusableXdgFolderFallsBackToTheSavesFolderButTheSavesOwnDoesNot) {
    const std::string base =
        (fs::temp_directory_path() / ("quillara-xdg-bad-" + std::to_string(::getpid()))).string();
    fs::remove_all(base);
    fs::create_directories(base);
    std::ofstream(base + "/file") << "x";
    std::string error;
    std::vector<std::string> notes;
    const auto got = DataFolder::ResolveAll("",
                                            Env({{"HOME", base + "/home"},
                                                 {"XDG_CONFIG_HOME", base + "/file"},
                                                 {"XDG_STATE_HOME", "/sys/kernel"}}),
                                            error, notes);
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(got->Config, got->Data);
    EXPECT_EQ(got->State, got->Data);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[0].find("preferences stay in " + got->Data), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find("the log stays in " + got->Data), std::string::npos) << notes[1];

    // The message box shows the same error in the player's language: phrases whose sources are it.
    std::vector<Engine::Core::Phrase> shown;
    EXPECT_FALSE(DataFolder::ResolveAll(
        "", Env({{"HOME", base + "/home"}, {"XDG_DATA_HOME", base + "/file"}}), error, notes, &shown));
    EXPECT_EQ(error.rfind("无法使用存档文件夹“" + base + "/file/quillara/”:", 0), 0u) << error;
    std::string joined;
    for (const Engine::Core::Phrase& part : shown)
        joined += part.Source();
    EXPECT_EQ(joined, error);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_STREQ(shown[1].pattern, "它所在的“{0}”是一个文件,不是文件夹。");
    fs::remove_all(base);
}

// A folder that exists but cannot be written (a read-only file system here; an immutable folder or
// another user's behaves alike) is refused with its reason, before the game would fail to save.
TEST(DataFolder, AFolderThatCannotBeWrittenIsNamedWithTheReason) {
    std::string error;
    EXPECT_FALSE(DataFolder::Resolve("/sys/kernel", &error));
    EXPECT_EQ(error.rfind("无法使用存档文件夹“/sys/kernel”:无法在这个文件夹里写入(", 0), 0u) << error;
}

} // namespace
