// SPDX-License-Identifier: GPL-3.0-or-later
// The colony screens' pieces: their board, list row cards, the warehouse's two tabs, the option card of the
// pick-one screens and the breeding-box icon of the box rows. Slice borders are noted next to
// each picture; the layouts repeat them.
#include "Art.h"
#include "Canvas.h"

namespace ArtGen {
namespace {

Shader Vertical(float y0, float y1, Color top, Color bottom) {
    return [=](float, float y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); };
}

// The paper inside the colony screens' board; the row cards' corners are painted with it, so
// both pictures are opaque and the screens copy them without blending.
const int Paper = 0xfbf0d9;

// The colony screens' window: 160 x 160, slice 52. A wooden board, square outside, around flat
// paper. Opaque to the last pixel.
bool Board(const std::string& dir) {
    Canvas c(160, 160);
    Poly outer{{0, 0}, {160, 0}, {160, 160}, {0, 160}};
    c.Fill(outer, Vertical(0, 160, Rgb(0xc8864c), Rgb(0x94582c)));
    c.Stroke(Poly{{3, 3}, {157, 3}, {157, 157}, {3, 157}}, 2, Rgb(0xf0b878));
    c.Stroke(Poly{{0.5f, 0.5f}, {159.5f, 0.5f}, {159.5f, 159.5f}, {0.5f, 159.5f}}, 2, Rgb(0x4a2c17));
    Poly inner = RoundRect(16, 16, 128, 128, 18);
    c.Fill(inner, Rgb(Paper));
    c.Stroke(inner, 3, Rgb(0x6a3c1c));
    for (Pt p : {Pt{9, 9}, Pt{151, 9}, Pt{9, 151}, Pt{151, 151}}) {
        c.Disc(p, 4, Rgb(0xf6d38a));
        c.Disc(p, 2, Rgb(0x8a5a20));
    }
    return c.SavePng(dir + "/board.png");
}

// List row card: 120 x 96, slice 28. Warm paper with a thin wooden edge and a soft shadow, so
// rows stand apart on the board's paper; its corners are that paper.
bool RowCard(const std::string& dir) {
    Canvas c(120, 96);
    c.Fill(Poly{{0, 0}, {120, 0}, {120, 96}, {0, 96}}, Rgb(Paper));
    Poly card = RoundRect(4, 3, 112, 86, 16);
    c.Shadow(card, {0, 3}, 3, Rgb(0x4a2c17, 0.35f));
    c.Fill(card, Vertical(3, 89, Rgb(0xfffdf6), Rgb(0xf6e7cb)));
    c.Stroke(RoundRect(8, 7, 104, 78, 12), 1.2f, Rgb(0xffffff, 0.8f));
    c.Stroke(card, 3, Rgb(0xa8743f));
    return c.SavePng(dir + "/row.png");
}

// Tabs: 120 x 64, slice 24; rounded on top, flat at the bottom where they meet the list.
bool Tabs(const std::string& dir) {
    Canvas on(120, 64), off(120, 64);
    Poly shape{{4, 62}, {4, 18}, {8, 8}, {18, 4}, {102, 4}, {112, 8}, {116, 18}, {116, 62}};
    on.Fill(shape, Vertical(4, 62, Rgb(0xffd27a), Rgb(0xf08a24)));
    on.Fill(RoundRect(14, 8, 92, 14, 7), Rgb(0xffffff, 0.3f));
    on.Stroke(shape, 3, Rgb(0x8a4a14), false);
    off.Fill(shape, Vertical(4, 62, Rgb(0xe8d2b0), Rgb(0xc9a77c)));
    off.Stroke(shape, 3, Rgb(0x8b5a2b), false);
    return on.SavePng(dir + "/tab_on.png") && off.SavePng(dir + "/tab_off.png");
}

// Option card of a pick-one screen: 120 x 72, slice 26.
bool OptionCard(const std::string& dir) {
    Canvas c(120, 72);
    Poly card = RoundRect(3, 3, 114, 66, 16);
    c.Fill(card, Vertical(3, 69, Rgb(0xffffff), Rgb(0xf7ecd8)));
    c.Stroke(card, 3, Rgb(0x8b5a2b));
    return c.SavePng(dir + "/option.png");
}

// A breeding box seen from the front: 96 x 96. A clear acrylic case with a lid, sand inside and
// the dark tunnels of a nest.
bool BoxIcon(const std::string& dir) {
    Canvas c(96, 96);
    Poly body = RoundRect(10, 26, 76, 58, 8);
    c.Shadow(body, {0, 3}, 3, Rgb(0x000000, 0.25f));
    c.Fill(body, Vertical(26, 84, Rgb(0xe9d3a4), Rgb(0xc59a5c)));
    for (Poly tunnel : {Poly{{22, 44}, {40, 40}, {56, 48}, {72, 44}}, Poly{{30, 64}, {48, 58}, {66, 68}}})
        c.Stroke(tunnel, 5, Rgb(0x6b4320), false);
    for (Pt chamber : {Pt{40, 40}, Pt{66, 68}, Pt{26, 62}})
        c.Disc(chamber, 5, Rgb(0x5a3718));
    c.Fill(RoundRect(14, 30, 30, 10, 5), Rgb(0xffffff, 0.35f));
    c.Stroke(body, 3, Rgb(0x5b6f7a));
    Poly lid = RoundRect(6, 16, 84, 14, 5);
    c.Fill(lid, Vertical(16, 30, Rgb(0x9fd8e8), Rgb(0x5ea8c0)));
    c.Stroke(lid, 3, Rgb(0x2f5a6a));
    c.Fill(RoundRect(38, 10, 20, 8, 3), Rgb(0x2f5a6a));
    return c.SavePng(dir + "/icon_box.png");
}

} // namespace

bool DrawColonies(const std::string& dir) {
    return Board(dir) && RowCard(dir) && Tabs(dir) && OptionCard(dir) && BoxIcon(dir);
}

} // namespace ArtGen
