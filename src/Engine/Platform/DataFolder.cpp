#include "Engine/Platform/DataFolder.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace Engine::Platform {

std::optional<std::string> DataFolder::Resolve(const std::string& override, std::string* error) {
    if (!override.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(override, ec);
        if (ec || !std::filesystem::is_directory(override, ec)) {
            if (error)
                *error =
                    "cannot use the data folder " + override + ": " + (ec ? ec.message() : "not a folder");
            return std::nullopt;
        }
        return override.back() == '/' ? override : override + "/";
    }
    char* path = SDL_GetPrefPath("Quillara", "Quillara");
    if (!path) {
        if (error) *error = std::string("no data folder: ") + SDL_GetError();
        return std::nullopt;
    }
    std::string result(path);
    SDL_free(path);
    return result;
}

} // namespace Engine::Platform
