// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A throw-away project folder with a few assets, and the trees quillara-pack makes of it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

namespace Tests {

// Writes a small asset project under the system's temporary folder and runs the packer on it
// through the shell. Each fixture gets a randomly named root that holds both input and output, so
// removing that root clears everything. Pack has to succeed before the output paths lead to packed
// files.
inline std::filesystem::path FreshTempDir(const std::string& tag) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("quillara-" + tag + "-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

struct AssetFixture {
    // Project and Out are built from Root, so Root must stay declared first.
    std::filesystem::path Root = FreshTempDir("assets");
    std::filesystem::path Project = Root / "project";
    std::filesystem::path Out = Root / "out";
    std::map<std::string, std::string> Files; // asset path -> content

    AssetFixture() {
        std::string picture(3000, '\0');
        // 7919 leaves 239 modulo 256, so the bytes run 0, 239, 222 and so on; 239 is odd, so every
        // byte value occurs before the pattern repeats after 256.
        for (std::size_t i = 0; i < picture.size(); ++i)
            picture[i] = static_cast<char>((i * 7919) & 0xFF);
        Files = {{"Assets/Game/UI/MainUIForm.prefab", "{\"name\":\"MainUIForm\"}"},
                 {"Assets/Game/UI/HeadUIForm.prefab", "{\"name\":\"HeadUIForm\"}"},
                 {"Assets/Game/Art/floor.png", picture},
                 {"Assets/Game/Data/empty.txt", ""},
                 {"Assets/Game/Scenes/Game.scene", "scene: Game"}};
        for (const auto& [path, text] : Files)
            WriteFile(Project / path, text);
    }
    ~AssetFixture() {
        // With an error code remove_all reports a failed removal instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(Root, ec);
    }

    // Runs the packer; extra is appended to its command line.
    bool Pack(const std::string& extra = "") const {
        // The quotes keep paths with spaces whole; extra stays unquoted so it can carry several
        // options. Only standard output is dropped, so error messages still show.
        std::string cmd = std::string(QUILLARA_PACK_EXE) + " --project '" + Project.string() + "' --out '" +
                          Out.string() + "' " + extra + " > /dev/null";
        return std::system(cmd.c_str()) == 0;
    }
    std::filesystem::path Host() const { return Out / "CDN" / "Android" / "v1.0"; }
    std::filesystem::path Web() const { return Out / "CDN" / "WebGL" / "v1.0"; }
    std::filesystem::path Buildin() const { return Out / "StreamingAssets"; }
};

} // namespace Tests
