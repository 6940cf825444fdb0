// SPDX-License-Identifier: GPL-3.0-or-later
// The house: a wooden floor tile, one shelf cell of a cabinet (with a small glass formicarium in
// it), the market computer on its desk, and the two back walls. Sizes follow the entities'
// geometry at kPixelsPerUnit pixels per world unit; each picture's pivot is noted where it is made.
#include <cmath>

#include "Art.h"
#include "Iso.h"

namespace ArtGen {
namespace {

float Hash(int a, int b) {
    unsigned h = static_cast<unsigned>(a) * 374761393u + static_cast<unsigned>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

const Color kOutline = Rgb(0x4a2c17);

// Tile covering normal [0,2] x [0,2]; pivot at its front corner, pixel (256, 256) of 512 x 257.
bool FloorTile(const std::string& dir) {
    Canvas c(512, 257);
    Iso iso({256, 256});
    Poly diamond{iso.P(0, 0), iso.P(2, 0), iso.P(2, 2), iso.P(0, 2)};
    c.Fill(diamond, [&](float px, float py) {
        Pt n = iso.ToNormal(px, py);
        int plank = static_cast<int>(std::floor(n.y * 2.5f));
        float along = n.x + Hash(plank, 7) * 2.0f;
        int piece = static_cast<int>(std::floor(along / 1.3f));
        float tone = 0.9f + 0.16f * Hash(plank, piece);
        Color wood = Shade(Rgb(0xd9a066), tone);
        float grain = 0.5f + 0.5f * std::sin(along * 19.0f + std::sin(n.y * 31.0f + piece) * 2.0f);
        wood = Mix(wood, Shade(wood, 0.86f), grain * 0.35f);
        float seamV = std::fabs(n.y * 2.5f - std::round(n.y * 2.5f));
        float seamU = std::fabs(along / 1.3f - std::round(along / 1.3f));
        if (seamV < 0.035f || seamU < 0.012f) wood = Shade(wood, 0.72f);
        // Darken towards the tile's rim so every tile reads on its own.
        float edge = std::min({n.x, 2 - n.x, n.y, 2 - n.y});
        if (edge < 0.06f) wood = Shade(wood, 0.8f);
        // Light comes from the back left: the back of the tile is a little brighter.
        return Shade(wood, 0.96f + 0.05f * (n.y - n.x) / 2);
    });
    c.Stroke(diamond, 2.0f, Rgb(0x7a4a24, 0.8f));
    return c.SavePng(dir + "/floor_tile.png");
}

// One shelf cell: box x in [-1,0], y in [-0.25,0], height [0,0.5] relative to its anchor; the
// anchor is pixel (128, 64) of 160 x 144. A cell holding a colony shows a lit formicarium with
// ants in its tunnels; an empty one only its bare shelf, so a cabinet's fill reads at a glance.
bool CabinetCell(const std::string& dir, bool occupied) {
    Canvas c(160, 144);
    Iso iso({128, 64});
    BoxColors wood{Rgb(0xe8b577), Rgb(0xbf7d43), Rgb(0x935a2b), kOutline};
    DrawBox(c, iso, -1, 0, -0.25f, 0, 0, 0.5f, wood, 2.0f);
    Face front = iso.Front(-1, 0, -0.25f, 0, 0.5f);
    // The opening: a dark recess with a lit back wall and a shelf board.
    Poly hole = front.Quad(0.06f, 0.14f, 0.94f, 0.88f);
    c.Fill(hole, [&](float, float py) {
        float t = (py - front.At(0, 0.88f).y) / (front.At(0, 0.14f).y - front.At(0, 0.88f).y);
        return Mix(Rgb(0x3d2313), Rgb(0x6b4124), t);
    });
    c.Fill(front.Quad(0.06f, 0.14f, 0.94f, 0.22f), Rgb(0x8a5830));
    c.Stroke(hole, 1.5f, kOutline);
    if (!occupied) {
        c.Line(front.At(0, 1), front.At(1, 1), 1.5f, Rgb(0xffe0b0, 0.8f));
        return c.SavePng(dir + "/cabinet_cell_empty.png");
    }
    // A small glass formicarium: soil, tunnels, a green lid.
    Poly glass = front.Quad(0.2f, 0.22f, 0.8f, 0.7f);
    c.Fill(front.Quad(0.2f, 0.22f, 0.8f, 0.52f), Rgb(0x9a5a26));
    for (int i = 0; i < 3; ++i) {
        float u = 0.28f + 0.18f * i;
        c.Line(front.At(u, 0.5f), front.At(u + 0.06f, 0.32f), 2.2f, Rgb(0x2f1a0c));
        c.Line(front.At(u + 0.06f, 0.32f), front.At(u + 0.14f, 0.3f), 2.2f, Rgb(0x2f1a0c));
    }
    c.Fill(glass, Rgb(0xd8f4f6, 0.14f));
    c.Fill(front.Quad(0.24f, 0.56f, 0.3f, 0.68f), Rgb(0xffffff, 0.55f));
    c.Fill(front.Quad(0.18f, 0.7f, 0.82f, 0.78f), Rgb(0x6fa54a));
    c.Stroke(glass, 1.2f, Rgb(0x24343a, 0.9f));
    // The ants: dark specks along the tunnels and on the soil.
    const Pt ants[] = {{0.31f, 0.44f}, {0.36f, 0.33f}, {0.52f, 0.4f},
                       {0.6f, 0.31f},  {0.7f, 0.45f},  {0.45f, 0.5f}};
    for (Pt a : ants)
        c.Disc(front.At(a.x, a.y), 2.4f, Rgb(0x120804));
    // A warm highlight along the top front edge.
    c.Line(front.At(0, 1), front.At(1, 1), 1.5f, Rgb(0xffe0b0, 0.8f));
    return c.SavePng(dir + "/cabinet_cell.png");
}

// The computer on its desk: desk box x in [-1,0], y in [-1.75,0]; pivot at pixel (144, 176) of
// 384 x 368.
bool Computer(const std::string& dir) {
    Canvas c(384, 368);
    Iso iso({144, 176});
    const float deskH = 0.4f;
    Poly foot{iso.P(0, -1.75f), iso.P(-1, -1.75f), iso.P(-1, 0), iso.P(0, 0)};
    c.Shadow(foot, {6, 6}, 10, Rgb(0x000000, 0.25f));
    BoxColors desk{Rgb(0xf0c48a), Rgb(0xc98b4f), Rgb(0xa06a38), kOutline};
    DrawBox(c, iso, -1, 0, -1.75f, 0, 0, deskH, desk, 2.0f);
    // Drawers on the front.
    Face front = iso.Front(-1, 0, -1.75f, 0, deskH);
    Face side = iso.Left(-1, -1.75f, 0, 0, deskH);
    for (int i = 0; i < 2; ++i) {
        Poly d = side.Quad(0.08f + 0.46f * i, 0.15f, 0.46f + 0.46f * i, 0.85f);
        c.Fill(d, Rgb(0xb57a42));
        c.Stroke(d, 1.5f, kOutline);
        c.Disc(side.At(0.27f + 0.46f * i, 0.55f), 3.5f, Rgb(0xf3d9a0));
    }
    c.Line(front.At(0.05f, 0.8f), front.At(0.95f, 0.8f), 1.5f, Rgb(0xffe0b0, 0.6f));
    // Keyboard.
    Face top = iso.Top(-0.85f, -0.5f, -1.35f, -0.4f, deskH);
    c.Fill(top.Quad(0, 0, 1, 1), Rgb(0x3b3f46));
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 6; ++k) {
            Poly key = top.Quad(0.1f + 0.27f * r, 0.06f + 0.15f * k, 0.3f + 0.27f * r, 0.17f + 0.15f * k);
            c.Fill(key, Rgb(0xd8dde3));
        }
    // Monitor: a stand and a thin box whose screen faces the -x side.
    BoxColors stand{Rgb(0x6c727c), Rgb(0x4c525b), Rgb(0x3a3f46), Rgb(0x1f2227)};
    DrawBox(c, iso, -0.3f, -0.15f, -1.0f, -0.75f, deskH, deskH + 0.18f, stand, 1.5f);
    BoxColors shell{Rgb(0x5a606a), Rgb(0x454a52), Rgb(0x2f333a), Rgb(0x1f2227)};
    const float m0 = deskH + 0.18f, m1 = deskH + 0.78f;
    DrawBox(c, iso, -0.3f, -0.18f, -1.45f, -0.3f, m0, m1, shell, 1.5f);
    Face screen = iso.Left(-0.3f, -1.45f, -0.3f, m0, m1);
    Poly glass = screen.Quad(0.07f, 0.1f, 0.93f, 0.9f);
    c.Fill(glass, [&](float, float py) {
        float t = (py - screen.At(0, 0.9f).y) / (screen.At(0, 0.1f).y - screen.At(0, 0.9f).y);
        return Mix(Rgb(0x7ff0d0), Rgb(0x1e7f78), t);
    });
    // A little price chart: the market terminal.
    Poly chart{screen.At(0.15f, 0.3f), screen.At(0.32f, 0.5f), screen.At(0.5f, 0.4f), screen.At(0.68f, 0.68f),
               screen.At(0.85f, 0.6f)};
    c.Stroke(chart, 3.0f, Rgb(0xfff3b0), false);
    c.Fill(screen.Quad(0.12f, 0.72f, 0.45f, 0.82f), Rgb(0xffffff, 0.5f));
    c.Stroke(glass, 1.5f, Rgb(0x103c3a));
    return c.SavePng(dir + "/computer.png");
}

// The two back walls along the floor's far edges (y = 8 and x = 6), 2 layers high; pivot at the
// floor's front corner (normal (0, 0)), pixel (1056, 1216) of 1856 x 1248.
bool Walls(const std::string& dir) {
    Canvas c(1856, 1248, 2);
    Iso iso({1056, 1216});
    const float H = 2.2f;
    Face back = iso.Front(0, 6, 8, 0, H); // the wall whose face looks towards -y
    Face right = iso.Left(6, 0, 8, 0, H); // the wall whose face looks towards -x
    auto paper = [&](const Face& f, Color base, float stripes) {
        return [&, base, stripes](float px, float py) {
            // Recover u along the face from the pixel's horizontal position.
            float u = (px - f.o.x) / (f.s.x == 0 ? 1 : f.s.x);
            float band = std::fmod(u * stripes, 1.0f);
            Color k = band < 0.5f ? base : Shade(base, 0.94f);
            float lift = std::clamp((f.o.y - py) / -f.t.y, 0.0f, 1.0f);
            return Shade(k, 0.9f + 0.12f * lift);
        };
    };
    c.Fill(back.Quad(0, 0, 1, 1), paper(back, Rgb(0xf3dcb8), 24));
    c.Fill(right.Quad(0, 0, 1, 1), paper(right, Rgb(0xe8c99c), 32));
    // Skirting boards and a top rail.
    c.Fill(back.Quad(0, 0, 1, 0.08f), Rgb(0x9a6236));
    c.Fill(right.Quad(0, 0, 1, 0.08f), Rgb(0x7f4f2a));
    c.Fill(back.Quad(0, 0.96f, 1, 1), Rgb(0xb07544));
    c.Fill(right.Quad(0, 0.96f, 1, 1), Rgb(0x94603a));
    // A window on the right wall with a sunny sky.
    Poly win = right.Quad(0.12f, 0.36f, 0.42f, 0.84f);
    c.Fill(win, [&](float, float py) {
        float t = (py - right.At(0, 0.84f).y) / 260.0f;
        return Mix(Rgb(0x9fd8f5), Rgb(0xfde7b0), t);
    });
    c.Line(right.At(0.27f, 0.36f), right.At(0.27f, 0.84f), 8, Rgb(0xfff3dc));
    c.Line(right.At(0.12f, 0.6f), right.At(0.42f, 0.6f), 8, Rgb(0xfff3dc));
    c.Stroke(win, 12, Rgb(0xfff3dc));
    c.Stroke(win, 3, kOutline);
    // A framed ant print on the back wall.
    Poly frame = back.Quad(0.55f, 0.42f, 0.75f, 0.8f);
    c.Fill(frame, Rgb(0xfff8ea));
    c.Stroke(frame, 10, Rgb(0x7d4a26));
    Pt ant = back.At(0.65f, 0.61f);
    for (int i = 0; i < 3; ++i)
        c.Disc(ant + Pt{-26.0f + 26 * i, 13.0f - 13 * i}, 12 + 3 * i, Rgb(0x3a2414));
    c.Stroke(back.Quad(0, 0, 1, 1), 3, kOutline);
    c.Stroke(right.Quad(0, 0, 1, 1), 3, kOutline);
    return c.SavePng(dir + "/walls.png");
}

} // namespace

bool DrawHouse(const std::string& dir) {
    return FloorTile(dir) && CabinetCell(dir, true) && CabinetCell(dir, false) && Computer(dir) && Walls(dir);
}

} // namespace ArtGen
