// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Platform/DataFolder.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace Engine::Platform {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) {
    return "“" + path.string() + "”";
}

// Why the folder cannot be had, or empty when it exists (now) as a folder. The player chose the
// path, so the reason names the part of it that is in the way.
std::string Unusable(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::is_directory(status)) return {};
    if (fs::exists(status)) return "这个位置是一个文件,不是文件夹。";
    for (fs::path up = folder.parent_path(); !up.empty() && up != up.parent_path(); up = up.parent_path()) {
        const fs::file_status above = fs::status(up, ec);
        if (!fs::exists(above)) continue;
        if (!fs::is_directory(above)) return "它所在的" + Quoted(up) + "是一个文件,不是文件夹。";
        break;
    }
    fs::create_directories(folder, ec);
    if (ec) return "无法创建这个文件夹(" + ec.message() + ")。";
    if (!fs::is_directory(folder, ec)) return "无法创建这个文件夹。";
    return {};
}

} // namespace

std::optional<std::string> DataFolder::Resolve(const std::string& override, std::string* error) {
    if (!override.empty()) {
        const std::string why = Unusable(fs::path(override));
        if (!why.empty()) {
            if (error) *error = "无法使用存档文件夹" + Quoted(override) + ":" + why;
            return std::nullopt;
        }
        return override.back() == '/' ? override : override + "/";
    }
    char* path = SDL_GetPrefPath("Quillara", "Quillara");
    if (!path) {
        if (error) *error = std::string("找不到可以存放存档的文件夹(") + SDL_GetError() + ")。";
        return std::nullopt;
    }
    std::string result(path);
    SDL_free(path);
    return result;
}

} // namespace Engine::Platform
