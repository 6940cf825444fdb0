// SPDX-License-Identifier: GPL-3.0-or-later
// The market and the collection screen: the order row's price badge, the wild colony (the market's
// colony rows and the sweep board's prize) and the two faces of a sweep cell. The tabs, row cards
// and the breeding-box icon are the colony screens' own, so every list of the game looks alike.
// Slice borders are noted next to each picture; the layouts repeat them.
#include <cmath>

#include "Art.h"
#include "Canvas.h"

namespace ArtGen {
namespace {

const Color kInk = Rgb(0x3b2212);
// The sweep board's frame behind the cells (the layout fills it with this colour).
constexpr int kBoardFrame = 0x2e1c10;
constexpr float kPi = 3.14159265f;

Shader Vertical(float y0, float y1, Color top, Color bottom) {
    return [=](float, float y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); };
}

float Hash(int a, int b) {
    unsigned h = static_cast<unsigned>(a) * 2246822519u + static_cast<unsigned>(b) * 3266489917u;
    h = (h ^ (h >> 15)) * 668265263u;
    return ((h ^ (h >> 13)) & 0xffff) / 65535.0f;
}

// The price badge: 120 x 56, slice 26; a golden pill the price sits on.
bool PriceBadge(const std::string& dir) {
    Canvas c(120, 56);
    Poly pill = RoundRect(3, 3, 114, 50, 25);
    c.Fill(pill, Vertical(3, 53, Rgb(0xfff1b8), Rgb(0xf7c64a)));
    c.Fill(RoundRect(12, 7, 96, 14, 7), Rgb(0xffffff, 0.4f));
    c.Stroke(pill, 3, Rgb(0xa8701c));
    return c.SavePng(dir + "/price_badge.png");
}

void Ant(Canvas& c, Pt at, float angle, float s) {
    Pt f{std::cos(angle), std::sin(angle)}, n{-f.y, f.x};
    for (int side = -1; side <= 1; side += 2)
        for (int i = -1; i <= 1; ++i) {
            Pt root = at + f * (s * 0.05f * i);
            c.Line(root, root + n * (side * s * 0.32f) + f * (s * 0.18f * i), s * 0.06f, kInk);
        }
    c.Disc(at - f * (s * 0.3f), s * 0.2f, kInk);
    c.Disc(at, s * 0.12f, kInk);
    c.Disc(at + f * (s * 0.28f), s * 0.14f, kInk);
    c.Line(at + f * (s * 0.38f), at + f * (s * 0.6f) + n * (s * 0.16f), s * 0.04f, kInk);
    c.Line(at + f * (s * 0.38f), at + f * (s * 0.6f) - n * (s * 0.16f), s * 0.04f, kInk);
}

// A wild colony: a soil mound with its entrance, a winged queen on top, eggs and workers, 96 x 96.
// The market's colony rows and the sweep board's prize both show it.
bool Colony(const std::string& dir) {
    Canvas c(96, 96);
    Poly mound;
    for (int i = 0; i <= 32; ++i) {
        float t = static_cast<float>(i) / 32;
        mound.push_back({6 + t * 84, 84 - std::sin(t * kPi) * 46});
    }
    c.Shadow(mound, {0, 3}, 3, Rgb(0x2a160a, 0.25f));
    c.Fill(mound, [](float x, float y) {
        Color soil = Mix(Rgb(0xc98b4f), Rgb(0x8a5428), (y - 38) / 46);
        return Shade(soil, 0.92f + 0.16f * Hash(static_cast<int>(x / 5), static_cast<int>(y / 5)));
    });
    c.Stroke(mound, 3, kInk);
    c.Fill(Ellipse(48, 70, 11, 8), Rgb(0x2a160a));
    for (int i = 0; i < 4; ++i)
        c.Fill(Ellipse(20 + i * 5.0f, 78 - (i % 2) * 3.0f, 3.2f, 2.2f), Rgb(0xfffaf0));
    Ant(c, {70, 66}, -0.4f, 16);
    Ant(c, {30, 56}, 3.6f, 14);
    // The queen, larger, with wings.
    Pt q{50, 30};
    c.Fill(Ellipse(40, 20, 14, 6), Rgb(0xe8f4ff, 0.85f));
    c.Fill(Ellipse(60, 20, 14, 6), Rgb(0xe8f4ff, 0.85f));
    c.Stroke(Ellipse(40, 20, 14, 6), 1.5f, Rgb(0x5a6a78));
    c.Stroke(Ellipse(60, 20, 14, 6), 1.5f, Rgb(0x5a6a78));
    Ant(c, q, 0.0f, 30);
    c.Disc({60, 28}, 1.6f, Rgb(0xffffff));
    return c.SavePng(dir + "/icon_colony.png");
}

// The two faces of a sweep cell, 96 x 96 each, drawn at about 64 pixels on the board. Their
// corners are the board's frame colour, so both pictures are opaque and copied without blending.
// Hidden: a raised tuft of grass and leaf litter over the soil. Opened: the dug, flat sand floor,
// light enough for the count's colours.
bool Cells(const std::string& dir) {
    Canvas hidden(96, 96), opened(96, 96);
    for (Canvas* c : {&hidden, &opened})
        c->Fill(Poly{{0, 0}, {96, 0}, {96, 96}, {0, 96}}, Rgb(kBoardFrame));
    Poly lip = RoundRect(3, 7, 90, 86, 16);
    Poly top = RoundRect(3, 3, 90, 82, 16);
    hidden.Fill(lip, Rgb(0x3f6a28));
    hidden.Fill(top, Vertical(3, 85, Rgb(0x9fd46e), Rgb(0x5f9a3c)));
    for (int i = 0; i < 22; ++i) {
        float x = 12 + Hash(i, 1) * 72, y = 18 + Hash(i, 2) * 56;
        float h = 8 + Hash(i, 3) * 8;
        hidden.Line({x, y + h}, {x + (Hash(i, 4) - 0.5f) * 8, y}, 2.5f, Rgb(0x3f7a2a, 0.85f));
    }
    for (int i = 0; i < 3; ++i) {
        Pt at{24 + i * 24.0f, 30 + (i % 2) * 26.0f};
        hidden.Fill(Ellipse(at.x, at.y, 9, 4.5f, 20), Rgb(i % 2 ? 0xc98b4f : 0xd9a94a, 0.9f));
    }
    hidden.Fill(RoundRect(10, 8, 76, 12, 6), Rgb(0xffffff, 0.25f));
    hidden.Stroke(RoundRect(3, 3, 90, 90, 16), 3, Rgb(0x2f4a1c));

    Poly floor = RoundRect(3, 3, 90, 90, 16);
    opened.Fill(floor, [](float x, float y) {
        Color sand = Mix(Rgb(0xf3e2bd), Rgb(0xe6cc98), (x + y) / 192);
        return Shade(sand, 0.97f + 0.06f * Hash(static_cast<int>(x / 6), static_cast<int>(y / 6)));
    });
    opened.Stroke(RoundRect(7, 7, 82, 82, 12), 3, Rgb(0xc9a06a, 0.6f)); // the dug edge, sunk in
    opened.Stroke(floor, 2.5f, Rgb(0x8b5a2b));
    return hidden.SavePng(dir + "/cell_hidden.png") && opened.SavePng(dir + "/cell_open.png");
}

} // namespace

bool DrawMarket(const std::string& dir) {
    return PriceBadge(dir) && Colony(dir) && Cells(dir);
}

} // namespace ArtGen
