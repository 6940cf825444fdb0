// SPDX-License-Identifier: GPL-3.0-or-later
// The screens' pieces: nine-slice panels, buttons in four colours, the bars' strip, the dialog's
// wooden frame, the progress bar, toggles and the main menu's backdrop. Slice borders are noted
// next to each picture; the layouts repeat them.
#include <cmath>

#include "Art.h"
#include "Canvas.h"

namespace ArtGen {
namespace {

Shader VerticalGradient(float y0, float y1, Color top, Color bottom) {
    return [=](float, float y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); };
}

// Panel: 96 x 96, slice 28.
bool Panel(const std::string& dir) {
    Canvas c(96, 96);
    Poly outer = RoundRect(3, 3, 90, 90, 22);
    c.Fill(outer, VerticalGradient(3, 93, Rgb(0xfff8ea), Rgb(0xf5dfba)));
    c.Stroke(RoundRect(8, 8, 80, 80, 17), 1.5f, Rgb(0xffffff, 0.7f));
    c.Stroke(outer, 4, Rgb(0x8b5a2b));
    return c.SavePng(dir + "/panel.png");
}

// Dialog frame: 160 x 160, slice 52. A wooden frame around parchment.
bool Dialog(const std::string& dir) {
    Canvas c(160, 160);
    Poly outer = RoundRect(2, 2, 156, 156, 30);
    c.Fill(outer, VerticalGradient(2, 158, Rgb(0xc8864c), Rgb(0x94582c)));
    c.Stroke(RoundRect(5, 5, 150, 150, 27), 2, Rgb(0xf0b878, 0.8f));
    Poly inner = RoundRect(16, 16, 128, 128, 18);
    c.Fill(inner, VerticalGradient(16, 144, Rgb(0xfff7e4), Rgb(0xf8e6c4)));
    c.Stroke(inner, 3, Rgb(0x6a3c1c));
    c.Stroke(outer, 3, Rgb(0x4a2c17));
    for (Pt p : {Pt{10, 10}, Pt{150, 10}, Pt{10, 150}, Pt{150, 150}}) {
        c.Disc(p, 4, Rgb(0xf6d38a));
        c.Disc(p, 2, Rgb(0x8a5a20));
    }
    return c.SavePng(dir + "/dialog.png");
}

// Buttons: 120 x 72, slice 30; a glossy top and a darker lip at the bottom.
bool Button(const std::string& dir, const std::string& name, int top, int bottom, int lip) {
    Canvas c(120, 72);
    Poly base = RoundRect(2, 4, 116, 66, 18);
    c.Fill(base, Rgb(lip));
    Poly face = RoundRect(2, 2, 116, 60, 18);
    c.Fill(face, VerticalGradient(2, 62, Rgb(top), Rgb(bottom)));
    c.Fill(RoundRect(10, 6, 100, 20, 10), Rgb(0xffffff, 0.28f));
    c.Stroke(RoundRect(2, 2, 116, 66, 18), 3, Shade(Rgb(lip), 0.6f));
    return c.SavePng(dir + "/" + name + ".png");
}

// Bar strip behind the head and bottom bars: 64 x 64, slice 22.
bool Bar(const std::string& dir) {
    Canvas c(64, 64);
    Poly r = RoundRect(2, 2, 60, 60, 18);
    c.Fill(r, VerticalGradient(2, 62, Rgb(0x5b3a22, 0.92f), Rgb(0x3b2414, 0.92f)));
    c.Stroke(RoundRect(5, 5, 54, 54, 15), 1.5f, Rgb(0xe8b577, 0.55f));
    c.Stroke(r, 3, Rgb(0x24140a));
    return c.SavePng(dir + "/bar.png");
}

// Progress bar: 64 x 32, slice 15, a track and its fill.
bool Progress(const std::string& dir) {
    Canvas track(64, 32);
    Poly r = RoundRect(2, 2, 60, 28, 13);
    track.Fill(r, VerticalGradient(2, 30, Rgb(0x2c1a0e), Rgb(0x4a2e18)));
    track.Stroke(r, 3, Rgb(0xe8b577));
    Canvas fill(64, 32);
    Poly f = RoundRect(4, 4, 56, 24, 11);
    fill.Fill(f, VerticalGradient(4, 28, Rgb(0xffd873), Rgb(0xf08a24)));
    fill.Fill(RoundRect(8, 6, 48, 7, 3), Rgb(0xffffff, 0.4f));
    return track.SavePng(dir + "/progress_track.png") && fill.SavePng(dir + "/progress_fill.png");
}

// Toggle box for the pick-one screens: 48 x 48, off and on.
bool Toggles(const std::string& dir) {
    Canvas off(48, 48), on(48, 48);
    for (Canvas* c : {&off, &on}) {
        Poly r = RoundRect(4, 4, 40, 40, 10);
        c->Fill(r, Rgb(0xfffaf0));
        c->Stroke(r, 3, Rgb(0x8b5a2b));
    }
    on.Fill(RoundRect(10, 10, 28, 28, 7), Rgb(0xf08a24));
    on.Stroke(Poly{{15, 24}, {21, 31}, {33, 16}}, 4.5f, Rgb(0xffffff), false);
    return off.SavePng(dir + "/toggle_off.png") && on.SavePng(dir + "/toggle_on.png");
}

// Slider knob: 48 x 48, a cream disc in a wooden ring with a light on its upper half.
bool SliderHandle(const std::string& dir) {
    Canvas c(48, 48);
    c.Disc({24, 25}, 21, Rgb(0x3b2414, 0.35f)); // shadow
    c.Fill(Ellipse(24, 23, 20, 20), VerticalGradient(3, 43, Rgb(0xfffaf0), Rgb(0xf1d7a8)));
    c.Stroke(Ellipse(24, 23, 20, 20), 3.5f, Rgb(0x8b5a2b));
    c.Fill(Ellipse(24, 16, 11, 6), Rgb(0xffffff, 0.55f));
    c.Disc({24, 23}, 5, Rgb(0xf08a24));
    return c.SavePng(dir + "/slider_handle.png");
}

// A walking ant seen from above, centred at c, facing along angle a (radians), length s.
void TopAnt(Canvas& c, Pt at, float a, float s, Color k) {
    Pt f{std::cos(a), std::sin(a)}, n{-f.y, f.x};
    Pt head = at + f * (s * 0.36f), thorax = at + f * (s * 0.08f), gaster = at - f * (s * 0.26f);
    for (int side = -1; side <= 1; side += 2)
        for (int i = -1; i <= 1; ++i) {
            Pt root = thorax + f * (s * 0.06f * i);
            Pt knee = root + n * (side * s * 0.2f) + f * (s * 0.1f * i);
            Pt foot = knee + n * (side * s * 0.1f) + f * (s * 0.16f * i - s * 0.04f);
            c.Line(root, knee, s * 0.035f, k);
            c.Line(knee, foot, s * 0.03f, k);
        }
    for (int side = -1; side <= 1; side += 2) {
        Pt base = head + f * (s * 0.05f);
        Pt elbow = base + f * (s * 0.14f) + n * (side * s * 0.08f);
        c.Line(base, elbow, s * 0.025f, k);
        c.Line(elbow, elbow + f * (s * 0.1f) + n * (side * s * 0.1f), s * 0.022f, k);
    }
    c.Disc(gaster, s * 0.17f, k);
    c.Disc(thorax, s * 0.1f, k);
    c.Disc(head, s * 0.11f, k);
}

// Main menu backdrop: 1280 x 720, a warm evening room with ant trails. Shown by the first frame,
// so kept as QOI, which decodes in a fraction of the time a PNG of it takes.
bool MenuBackdrop(const std::string& dir) {
    Canvas c(1280, 720, 2);
    c.Fill(Poly{{0, 0}, {1280, 0}, {1280, 720}, {0, 720}}, [](float x, float y) {
        Color sky = Mix(Rgb(0xffd9a0), Rgb(0xf2a766), y / 720.0f);
        float glow = std::exp(-((x - 640) * (x - 640) + (y - 260) * (y - 260)) / 180000.0f);
        return Mix(sky, Rgb(0xfff3d6), glow * 0.7f);
    });
    // Rolling soil hills at the bottom.
    for (int layer = 0; layer < 3; ++layer) {
        Poly hill;
        float base = 540 + layer * 60.0f;
        for (int x = 0; x <= 1280; x += 16)
            hill.push_back(
                {static_cast<float>(x), base - 40 * std::sin(x / (180.0f + 60 * layer) + layer * 1.7f)});
        hill.push_back({1280, 720});
        hill.push_back({0, 720});
        c.Fill(hill, Shade(Rgb(0xa8683a), 1.0f - 0.18f * layer));
    }
    // Tunnels in the soil.
    c.Stroke(Poly{{140, 720}, {180, 660}, {260, 650}, {300, 700}}, 14, Rgb(0x4a2c17, 0.7f), false);
    c.Stroke(Poly{{980, 720}, {1020, 650}, {1110, 640}, {1160, 690}}, 14, Rgb(0x4a2c17, 0.7f), false);
    c.Disc({260, 650}, 22, Rgb(0x4a2c17, 0.7f));
    c.Disc({1110, 640}, 24, Rgb(0x4a2c17, 0.7f));
    // Two trails of ants crossing the picture.
    for (int i = 0; i < 9; ++i) {
        float t = i / 8.0f;
        Pt p{80 + t * 360, 520 - std::sin(t * 3.1f) * 70};
        TopAnt(c, p, -0.5f + t * 0.9f, 54, Rgb(0x3a2414, 0.85f));
    }
    for (int i = 0; i < 7; ++i) {
        float t = i / 6.0f;
        Pt p{1200 - t * 320, 470 + std::sin(t * 2.6f) * 60};
        TopAnt(c, p, 3.3f + t * 0.6f, 48, Rgb(0x5a3118, 0.8f));
    }
    // Leaves.
    for (int i = 0; i < 6; ++i) {
        Pt at{150.0f + i * 210, 70.0f + (i % 2) * 40};
        Poly leaf = Ellipse(at.x, at.y, 46, 18, 32);
        for (Pt& p : leaf) {
            Pt d = p - at;
            float a = 0.5f + i * 0.7f;
            p = at + Pt{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
        }
        c.Fill(leaf, Rgb(i % 2 ? 0x7fb35a : 0x9cc46a, 0.75f));
    }
    return c.SaveQoi(dir + "/menu_backdrop.qoi");
}

} // namespace

bool DrawUi(const std::string& dir) {
    return Panel(dir) && Dialog(dir) && Button(dir, "button", 0xffc15a, 0xf08a24, 0xb25c14) &&
           Button(dir, "button_green", 0x9ad86a, 0x5aa83a, 0x3a7424) &&
           Button(dir, "button_grey", 0xe9e1d6, 0xbdb2a4, 0x857a6c) &&
           Button(dir, "button_red", 0xf79a7a, 0xd8553a, 0x983020) && Bar(dir) && Progress(dir) &&
           Toggles(dir) && SliderHandle(dir) && MenuBackdrop(dir);
}

} // namespace ArtGen
