// SPDX-License-Identifier: GPL-3.0-or-later
// quillara_soundgen DIR: synthesises every sound and music loop of the game into DIR (WAV files).
#include <cstdio>
#include <filesystem>

#include "Pieces.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillara_soundgen OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (const auto& piece : SoundGen::AllPieces()) {
        const auto path = (dir / piece.file).string();
        if (!piece.sound.WriteWav(path)) {
            std::fprintf(stderr, "quillara_soundgen: %s could not be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
