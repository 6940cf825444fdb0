// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Platform/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "Engine/Core/TextKey.h"

namespace Engine::Platform {
namespace {

namespace fs = std::filesystem;
using Core::Phrase;
using Core::TextKey;

// The reasons are phrases, so that the start-up message shows them in the player's language.
using Reason = std::optional<Phrase>;

// The error in the game's words, and the same as the phrases it is made of.
void Fail(std::string& error, std::vector<Phrase>* shown, std::vector<Phrase> parts) {
    error.clear();
    for (const Phrase& part : parts)
        error += part.Source();
    if (shown) *shown = std::move(parts);
}

std::vector<Phrase> CannotUse(const std::string& folder, Phrase why) {
    return {Phrase{TextKey("无法使用存档文件夹“{0}”:"), {{folder}}}, std::move(why)};
}

std::string WithSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// Why nothing can be written into the folder, or nothing when a file can be made there. Asking
// access() is not enough: root passes it on a read-only mount's neighbour and an immutable folder.
Reason NotWritable(const fs::path& folder) {
    const std::string probe = (folder / (".quillara-write-check-" + std::to_string(::getpid()))).string();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int why = errno;
        if (why == EEXIST) { // left by a run of this process id that was killed at this point
            ::unlink(probe.c_str());
            return NotWritable(folder);
        }
        return Phrase{TextKey("无法在这个文件夹里写入({0})。"), {{std::strerror(why)}}};
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

// Why the folder cannot be had, or nothing when it exists (now) as a folder that can be written.
// The player chose the path, so the reason names the part of it that is in the way.
Reason Unusable(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::is_directory(status)) return NotWritable(folder);
    if (fs::exists(status)) return Phrase{TextKey("这个位置是一个文件,不是文件夹。")};
    for (fs::path up = folder.parent_path(); !up.empty() && up != up.parent_path(); up = up.parent_path()) {
        const fs::file_status above = fs::status(up, ec);
        if (!fs::exists(above)) continue;
        if (!fs::is_directory(above))
            return Phrase{TextKey("它所在的“{0}”是一个文件,不是文件夹。"), {{up.string()}}};
        break;
    }
    fs::create_directories(folder, ec);
    if (ec) return Phrase{TextKey("无法创建这个文件夹({0})。"), {{ec.message()}}};
    if (!fs::is_directory(folder, ec)) return Phrase{TextKey("无法创建这个文件夹。")};
    return NotWritable(folder);
}

bool Absolute(const std::optional<std::string>& value) {
    return value && !value->empty() && value->front() == '/';
}

std::string HomeFolder(const DataFolder::Environment& env) {
    if (auto home = env("HOME"); Absolute(home)) return *home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && user->pw_dir[0] == '/')
        return user->pw_dir;
    return {};
}

// $NAME when it is an absolute path, else fallback below the home folder.
std::string XdgHome(const DataFolder::Environment& env, const char* name, const std::string& home,
                    const char* fallback) {
    if (auto value = env(name); Absolute(value)) return *value;
    return home.empty() ? std::string() : home + "/" + fallback;
}

// One line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures" (or an absolute path).
std::optional<std::string> UserDirLine(const std::string& line, const std::string& name,
                                       const std::string& home) {
    const std::string key = name + "=\"";
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line.compare(at, key.size(), key) != 0) return std::nullopt;
    at += key.size();
    const std::size_t end = line.find('"', at);
    if (end == std::string::npos) return std::nullopt;
    std::string value = line.substr(at, end - at);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return value;
}

} // namespace

DataFolder::Environment DataFolder::ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

std::string DataFolder::PicturesFolder(const Environment& env) {
    const std::string home = HomeFolder(env);
    const std::string config = XdgHome(env, "XDG_CONFIG_HOME", home, ".config");
    std::optional<std::string> pictures;
    if (!config.empty()) {
        std::ifstream dirs(config + "/user-dirs.dirs");
        for (std::string line; std::getline(dirs, line);)
            if (auto value = UserDirLine(line, "XDG_PICTURES_DIR", home)) pictures = value;
    }
    if (!pictures) pictures = env("XDG_PICTURES_DIR");
    if (!Absolute(pictures)) return {};
    // xdg-user-dirs sets a folder it does not want to the home folder itself.
    if (fs::path(*pictures).lexically_normal() == fs::path(home + "/").lexically_normal() ||
        fs::path(*pictures).lexically_normal() == fs::path(home).lexically_normal())
        return {};
    return *pictures;
}

std::optional<std::string> DataFolder::Resolve(const std::string& override, std::string* error) {
    std::string why;
    std::vector<std::string> notes;
    auto folders = ResolveAll(override, ProcessEnvironment(), why, notes);
    if (!folders) {
        if (error) *error = why;
        return std::nullopt;
    }
    return folders->Data;
}

std::optional<PlayerFolders> DataFolder::ResolveAll(const std::string& override, const Environment& env,
                                                    std::string& error, std::vector<std::string>& notes,
                                                    std::vector<Core::Phrase>* shown) {
    if (!override.empty()) {
        if (Reason why = Unusable(fs::path(override))) {
            Fail(error, shown, CannotUse(override, std::move(*why)));
            return std::nullopt;
        }
        return PlayerFolders::AllIn(WithSlash(override));
    }
    const std::string home = HomeFolder(env);
    const std::string dataHome = XdgHome(env, "XDG_DATA_HOME", home, ".local/share");
    if (dataHome.empty()) {
        Fail(error, shown,
             {Phrase{TextKey("找不到可以存放存档的文件夹(HOME 与 XDG_DATA_HOME 都没有设置)。")}});
        return std::nullopt;
    }
    const std::string data = WithSlash(dataHome + "/quillara");
    if (Reason why = Unusable(fs::path(data))) {
        Fail(error, shown, CannotUse(data, std::move(*why)));
        return std::nullopt;
    }
    PlayerFolders folders = PlayerFolders::AllIn(data);
    folders.Earlier = WithSlash(dataHome + "/Quillara/Quillara");
    // The others are not worth refusing to start for: what cannot go to its own place stays
    // beside the save, as in earlier versions.
    auto place = [&](std::string& into, const char* name, const char* fallback, const char* what) {
        const std::string base = XdgHome(env, name, home, fallback);
        const std::string folder = WithSlash(base + "/quillara");
        if (const Reason why = Unusable(fs::path(folder))) {
            notes.push_back(std::string(what) + " in " + data + ": " + folder +
                            " cannot be used: " + why->Source());
            return;
        }
        into = folder;
    };
    place(folders.Config, "XDG_CONFIG_HOME", ".config", "preferences stay");
    place(folders.Cache, "XDG_CACHE_HOME", ".cache", "downloaded packages stay");
    place(folders.State, "XDG_STATE_HOME", ".local/state", "the log stays");
    if (const std::string pictures = PicturesFolder(env); !pictures.empty())
        folders.Screenshots = WithSlash(pictures + "/Quillara");
    return folders;
}

} // namespace Engine::Platform
