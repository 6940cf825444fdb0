// SPDX-License-Identifier: GPL-3.0-or-later
// Icons, 96 x 96 each, outlined in dark brown so they sit on the bars and on the panels alike.
#include <cmath>

#include "Art.h"
#include "Canvas.h"

namespace ArtGen {
namespace {

// Paints the interface icons from plain shapes and saves each as a PNG in the given folder. Every
// function makes its own canvas and works from back to front, since a later shape covers an
// earlier one; outlines mostly follow the fills they border. The functions share nothing but the
// constants here, so one icon can change without touching the others.
const Color kInk = Rgb(0x3b2212);
constexpr float kPi = 3.14159265f;

bool Coins(const std::string& dir) {
    Canvas c(96, 96);
    for (int i = 0; i < 4; ++i) {
        // The stack grows upwards from y 70 to 37, bottom coin first, so each coin covers part of
        // the one below it.
        float y = 70 - i * 11.0f;
        Poly rim = Ellipse(44, y + 5, 30, 11);
        c.Fill(rim, Rgb(0xc98a1a));
        c.Stroke(rim, 3, kInk);
        // The face is the rim's ellipse moved up by 5, which leaves a crescent of rim showing as
        // the coin's thickness.
        Poly face = Ellipse(44, y, 30, 11);
        c.Fill(face, Rgb(0xffd34d));
        c.Stroke(face, 3, kInk);
    }
    Poly big = Ellipse(64, 40, 24, 24);
    // Diagonal gradient over x + y. On this coin the sum runs from about 70 to 138, so the mix
    // goes from 0.33 to just over 1, where Mix clamps it.
    c.Fill(big, [](float x, float y) { return Mix(Rgb(0xfff08a), Rgb(0xf2b21c), (x + y - 40) / 90); });
    c.Stroke(big, 3.5f, kInk);
    c.Stroke(Ellipse(64, 40, 16, 16), 2.5f, Rgb(0xc98a1a));
    c.Line({64, 30}, {64, 50}, 4, Rgb(0xc98a1a));
    return c.SavePng(dir + "/icon_coins.png");
}

bool Calendar(const std::string& dir, const std::string& name, bool arrow) {
    Canvas c(96, 96);
    Poly page = RoundRect(12, 16, 72, 70, 10);
    c.Fill(page, Rgb(0xfffaf0));
    c.Fill(RoundRect(12, 16, 72, 22, 10), Rgb(0xe0523a));
    // The header above is rounded at its bottom corners too; this band squares them off so that it
    // meets the page in a straight line.
    c.Fill(Poly{{12, 30}, {84, 30}, {84, 38}, {12, 38}}, Rgb(0xe0523a));
    c.Stroke(page, 3.5f, kInk);
    for (float x : {32.0f, 64.0f}) {
        c.Line({x, 10}, {x, 24}, 6, kInk);
        // Thinner and one pixel shorter at each end than the dark line below it, so a dark border
        // remains all round.
        c.Line({x, 11}, {x, 23}, 2.5f, Rgb(0xd0d0d0));
    }
    if (arrow) {
        Color k = Rgb(0x3f9a3a);
        c.Fill(Poly{{28, 48}, {48, 61}, {28, 74}}, k);
        c.Fill(Poly{{48, 48}, {68, 61}, {48, 74}}, k);
        // Both triangles are filled before either is outlined; otherwise the second fill would
        // cover part of the first one's tip.
        c.Stroke(Poly{{28, 48}, {48, 61}, {28, 74}}, 2, kInk);
        c.Stroke(Poly{{48, 48}, {68, 61}, {48, 74}}, 2, kInk);
    } else {
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 4; ++k)
                c.Fill(RoundRect(22 + k * 14.0f, 46 + r * 12.0f, 9, 8, 2), Rgb(0xc9a27a));
        // Repaints one day of the grid: 22 + 2 * 14 = 50 and 46 + 12 = 58, the third column of the
        // second row. It must move along if the grid's spacing changes.
        c.Fill(RoundRect(50, 58, 9, 8, 2), Rgb(0xe0523a));
    }
    return c.SavePng(dir + "/" + name + ".png");
}

// A bug net: the trips of wild collection.
bool Net(const std::string& dir) {
    Canvas c(96, 96);
    c.Line({22, 84}, {52, 44}, 7, kInk);
    c.Line({22, 84}, {52, 44}, 4, Rgb(0xc98b4f));
    Poly bag{{50, 18}, {84, 14}, {88, 46}, {70, 66}, {52, 48}};
    c.Fill(bag, Rgb(0xffffff, 0.75f));
    for (int i = 1; i < 5; ++i) {
        // Joins points at the same fraction of two opposite sides, so the mesh follows the slanted
        // bag. Fifths 1 to 4 leave out the sides themselves; i = 1 runs from (56.8, 17.2) to
        // (55.6, 51.6).
        c.Line(Lerp({50, 18}, {84, 14}, i / 5.0f), Lerp({52, 48}, {70, 66}, i / 5.0f), 1.5f, Rgb(0x8aa0a8));
        c.Line(Lerp({50, 18}, {52, 48}, i / 5.0f), Lerp({84, 14}, {88, 46}, i / 5.0f), 1.5f, Rgb(0x8aa0a8));
    }
    Poly hoop = Ellipse(67, 33, 20, 17);
    c.Stroke(hoop, 5, Rgb(0x5aa83a));
    // Follows the same path as the wide green stroke, so it shows as a dark line along the middle
    // of the hoop, not as a border.
    c.Stroke(hoop, 1.5f, kInk);
    return c.SavePng(dir + "/icon_trips.png");
}

bool Gear(const std::string& dir) {
    Canvas c(96, 96);
    Poly g;
    for (int i = 0; i < 64; ++i) {
        float a = 2 * kPi * i / 64;
        // Points change radius in groups of four: 0 to 3 lie at 38, 4 to 7 at 30, and so on. The
        // 64 points make 16 groups, hence eight teeth, and the step between groups forms the
        // slanted flanks.
        float r = (i / 4) % 2 ? 30.0f : 38.0f;
        g.push_back({48 + r * std::cos(a), 48 + r * std::sin(a)});
    }
    c.Fill(g, [](float x, float y) { return Mix(Rgb(0xd9dde2), Rgb(0x8a929c), (x + y) / 192); });
    c.Stroke(g, 3.5f, kInk);
    Poly hole = Ellipse(48, 48, 12, 12);
    // Painted on in brown, not cut out: blending can only add cover, so the icon stays opaque
    // here.
    c.Fill(hole, Rgb(0x5b3a22));
    c.Stroke(hole, 3, kInk);
    return c.SavePng(dir + "/icon_setting.png");
}

bool Shop(const std::string& dir) {
    Canvas c(96, 96);
    Poly stall = RoundRect(16, 40, 64, 44, 6);
    c.Fill(stall, Rgb(0xf0c48a));
    c.Fill(RoundRect(38, 56, 20, 28, 3), Rgb(0xa06a38));
    c.Stroke(stall, 3.5f, kInk);
    // Five stripes of 15.2 span 76 pixels, from x 10 to 86, exactly the width of the outline drawn
    // at the end.
    for (int i = 0; i < 5; ++i) {
        Poly stripe{{10.0f + i * 15.2f, 18},
                    {25.2f + i * 15.2f, 18},
                    {25.2f + i * 15.2f, 38},
                    {10.0f + i * 15.2f, 38}};
        c.Fill(stripe, Rgb(i % 2 ? 0xfff3dc : 0xe0523a));
    }
    for (int i = 0; i < 5; ++i) {
        // Centred on its stripe (10 + 7.6 = 17.6) and on the stripe's lower edge. The upper half
        // vanishes in the same colour, and the lower half hangs 7 pixels over the stall.
        Poly scallop = Ellipse(17.6f + i * 15.2f, 38, 7.6f, 7, 16);
        c.Fill(scallop, Rgb(i % 2 ? 0xfff3dc : 0xe0523a));
    }
    c.Stroke(Poly{{10, 18}, {86, 18}, {86, 38}, {10, 38}}, 3.5f, kInk);
    return c.SavePng(dir + "/icon_shop.png");
}

bool Crate(const std::string& dir) {
    Canvas c(96, 96);
    // The three faces share their corners, and all of them meet at (58, 52), so a corner has to be
    // moved in every face that uses it.
    Poly front{{14, 40}, {58, 52}, {58, 88}, {14, 76}};
    Poly side{{58, 52}, {84, 40}, {84, 76}, {58, 88}};
    Poly top{{14, 40}, {42, 28}, {84, 40}, {58, 52}};
    c.Fill(front, Rgb(0xc98b4f));
    c.Fill(side, Rgb(0x9a6236));
    c.Fill(top, Rgb(0xe8b577));
    c.Line({16, 58}, {56, 69}, 3, Rgb(0x7a4a24));
    c.Line({60, 69}, {82, 58}, 3, Rgb(0x6a3c1c));
    // Outlining waits until all faces are filled, so that no fill hides half of a shared edge.
    for (const Poly* p : {&front, &side, &top})
        c.Stroke(*p, 3.5f, kInk);
    return c.SavePng(dir + "/icon_inventory.png");
}

bool Magnifier(const std::string& dir) {
    Canvas c(96, 96);
    // The handle starts just inside the lens, about 25.5 from its centre against a radius of 26,
    // so the lens and its rim cover the flat end.
    c.Line({58, 58}, {84, 84}, 12, kInk);
    c.Line({60, 60}, {82, 82}, 7, Rgb(0xa06a38));
    Poly lens = Ellipse(40, 40, 26, 26);
    c.Fill(lens, Rgb(0xcdeef0, 0.85f));
    // An ant under the lens.
    c.Disc({32, 44}, 6, kInk);
    c.Disc({41, 40}, 4, kInk);
    c.Disc({48, 36}, 4.5f, kInk);
    c.Line({38, 36}, {34, 30}, 2, kInk);
    c.Line({42, 44}, {40, 50}, 2, kInk);
    c.Line({44, 35}, {46, 29}, 2, kInk);
    c.Stroke(lens, 6, Rgb(0x5aa83a));
    c.Stroke(lens, 2, kInk);
    c.Fill(Ellipse(30, 28, 7, 4), Rgb(0xffffff, 0.8f));
    return c.SavePng(dir + "/icon_collection.png");
}

bool Target(const std::string& dir) {
    Canvas c(96, 96);
    for (int i = 0; i < 3; ++i) {
        // Radii 36, 24 and 12, largest first, so each smaller disc leaves a ring of the one
        // before.
        Poly ring = Ellipse(48, 48, 36.0f - i * 12, 36.0f - i * 12);
        c.Fill(ring, Rgb(i % 2 ? 0xfffaf0 : 0xe0523a));
        c.Stroke(ring, 2.5f, kInk);
    }
    // The four marks run from 30 to 46 pixels out from the centre, crossing the outer ring's edge
    // at 36 and stopping 2 pixels short of the picture's border.
    for (Pt d : {Pt{1, 0}, Pt{-1, 0}, Pt{0, 1}, Pt{0, -1}})
        c.Line(Pt{48, 48} + d * 30, Pt{48, 48} + d * 46, 5, kInk);
    return c.SavePng(dir + "/icon_center.png");
}

bool Ant(const std::string& dir) {
    Canvas c(96, 96);
    // Legs, body and feelers share this one opaque colour and merge into a silhouette, so their
    // order is free; only the white eye and the highlight must come after the body.
    Color k = Rgb(0x3a2414);
    for (float x : {30.0f, 44.0f, 58.0f}) {
        c.Line({x, 56}, {x - 10, 78}, 3.5f, k);
        c.Line({x, 56}, {x + 8, 78}, 3.5f, k);
    }
    c.Disc({22, 52}, 15, k);
    c.Disc({44, 54}, 9, k);
    c.Disc({66, 46}, 12, k);
    c.Line({70, 36}, {80, 20}, 3, k);
    c.Line({74, 38}, {90, 30}, 3, k);
    c.Disc({70, 42}, 2.5f, Rgb(0xffffff));
    c.Fill(Ellipse(18, 46, 6, 3), Rgb(0xffffff, 0.35f));
    return c.SavePng(dir + "/icon_ant.png");
}

} // namespace

// Stops at the first picture that fails to save: those before it stay on disk, and those after it
// are not drawn.
bool DrawIcons(const std::string& dir) {
    return Coins(dir) && Calendar(dir, "icon_calendar", false) && Calendar(dir, "icon_nextweek", true) &&
           Net(dir) && Gear(dir) && Shop(dir) && Crate(dir) && Magnifier(dir) && Target(dir) && Ant(dir);
}

} // namespace ArtGen
