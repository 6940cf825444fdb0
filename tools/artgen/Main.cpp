// SPDX-License-Identifier: GPL-3.0-or-later
// quillara_artgen DIR: draws every picture of the game into DIR (PNG files).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "Art.h"

// Makes the output directory, starts SDL_image's PNG support and runs the picture groups in turn;
// the && chain skips the rest after a failure. It exits with 2 for wrong arguments and 1 for a
// failed start or write.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillara_artgen OUTPUT_DIR\n");
        return 2;
    }
    // An existing directory is fine; other failures throw here.
    std::filesystem::create_directories(argv[1]);
    if (IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "IMG_Init: %s\n", IMG_GetError());
        return 1;
    }
    bool ok = ArtGen::DrawHouse(argv[1]) && ArtGen::DrawUi(argv[1]) && ArtGen::DrawIcons(argv[1]) &&
              ArtGen::DrawColonies(argv[1]) && ArtGen::DrawMarket(argv[1]);
    IMG_Quit();
    if (!ok) std::fprintf(stderr, "quillara_artgen: writing failed: %s\n", IMG_GetError());
    return ok ? 0 : 1;
}
