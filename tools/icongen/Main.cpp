// SPDX-License-Identifier: GPL-3.0-or-later
// quillara_icongen ICONS_DIR WINDOW_ICON: draws the application icon at the sizes desktops look for
// (ICONS_DIR/<n>x<n>/apps/quillara.png) and the window's own icon (a 128-pixel copy, which the game
// reads from its asset package). Drawn in a 256-unit square, scaled to each size.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../artgen/Canvas.h"

namespace {

using namespace ArtGen;

// Draws one ant icon from coordinates in a 256-unit square, scaled to the wanted size, and saves
// it as PNG. Main starts SDL_image first, then calls this for each desktop size and once more for
// the window icon.
bool DrawIcon(int size, const std::string& path) {
    const float k = static_cast<float>(size) / 256.0f;
    // Scales points only; radii and line widths need their own factor k. At size 64, k is 0.25 and
    // (96, 142) lands on (24, 35.5).
    auto p = [k](float x, float y) { return Pt{x * k, y * k}; };
    Canvas c(size, size, size <= 32 ? 8 : 4);
    const Color earth = Rgb(0x7a4a24);
    c.Fill(RoundRect(8 * k, 8 * k, 240 * k, 240 * k, 52 * k),
           [k](float, float y) { return Mix(Rgb(0xf6c27a), Rgb(0xd9803a), y / (256.0f * k)); });
    c.Fill(Ellipse(128 * k, 206 * k, 100 * k, 26 * k), Rgb(0x8a5a2e, 0.55f));
    c.Stroke(RoundRect(8 * k, 8 * k, 240 * k, 240 * k, 52 * k), 8 * k, earth);
    const Color ant = Rgb(0x3b2416);
    const float leg = 9 * k;
    // Legs go first, so the body ellipses painted afterwards hide their upper ends.
    for (float x : {96.0f, 118.0f, 140.0f}) {
        c.Line(p(x, 142), p(x - 22, 196), leg, ant);
        c.Line(p(x + 4, 142), p(x + 30, 196), leg, ant);
    }
    c.Fill(Ellipse(178 * k, 128 * k, 50 * k, 38 * k), ant);
    c.Fill(Ellipse(118 * k, 132 * k, 28 * k, 21 * k), ant);
    c.Disc(p(70, 112), 27 * k, ant);
    c.Line(p(60, 92), p(40, 52), 7 * k, ant);
    c.Line(p(76, 90), p(84, 48), 7 * k, ant);
    c.Disc(p(62, 106), 5 * k, Rgb(0xffffff));
    c.Fill(Ellipse(166 * k, 112 * k, 20 * k, 9 * k), Rgb(0xffffff, 0.35f));
    // Makes the size's own directory before saving; a failure throws instead of returning false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    return c.SavePng(path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillara_icongen ICONS_DIR WINDOW_ICON\n");
        return 2;
    }
    // IMG_Init returns the formats that are ready, so 0 means no PNG support.
    if (IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "IMG_Init: %s\n", IMG_GetError());
        return 1;
    }
    bool ok = true;
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string dir =
            std::string(argv[1]) + "/" + std::to_string(size) + "x" + std::to_string(size);
        // Once ok is false, && skips the drawing for the remaining sizes and the window icon.
        ok = ok && DrawIcon(size, dir + "/apps/quillara.png");
    }
    ok = ok && DrawIcon(128, argv[2]);
    IMG_Quit();
    if (!ok) std::fprintf(stderr, "quillara_icongen: writing failed: %s\n", IMG_GetError());
    return ok ? 0 : 1;
}
