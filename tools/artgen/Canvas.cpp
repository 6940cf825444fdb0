// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "Qoi.h"

namespace ArtGen {

// Turns float outlines into anti-aliased pictures. Shape helpers return point lists in output
// pixels; Scan finds the supersampled pixels such a list covers, and the fills and strokes hand
// these to Blend, which lays each colour over the premultiplied buffer. Drawing order therefore
// matters: later calls cover earlier ones. Resolve averages the buffer down to bytes, and both
// save calls start from its result without changing the canvas.
Color Rgb(int hex, float alpha) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Above 1, only the excess counts as the share of white: 1.2 mixes in 20 percent, and 2 or more
// gives plain white because Mix clamps. Alpha is kept either way.
Color Shade(Color c, float f) {
    if (f <= 1.0f) return {c.r * f, c.g * f, c.b * f, c.a};
    return Mix(c, Color{1, 1, 1, c.a}, f - 1.0f);
}

Pt Lerp(Pt a, Pt b, float t) {
    return a + (b - a) * t;
}

Poly RoundRect(float x, float y, float w, float h, float r) {
    Poly p;
    // Capped at half the shorter side so that opposite arcs cannot overlap: w 20, h 8, r 5 gives
    // 4.
    r = std::min({r, w / 2, h / 2});
    const int steps = 10;
    const Pt centres[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    for (int corner = 0; corner < 4; ++corner) {
        // With y pointing down, growing angles run clockwise. Corner 0 starts straight above the
        // top right centre, and each arc begins where the straight side from the previous one
        // ends, so the order of the centres must stay clockwise too.
        float a0 = -static_cast<float>(M_PI) / 2 + corner * static_cast<float>(M_PI) / 2;
        for (int i = 0; i <= steps; ++i) {
            float a = a0 + (static_cast<float>(M_PI) / 2) * i / steps;
            p.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
        }
    }
    return p;
}

Poly Ellipse(float cx, float cy, float rx, float ry, int segments) {
    Poly p;
    for (int i = 0; i < segments; ++i) {
        float a = 2 * static_cast<float>(M_PI) * i / segments;
        p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}

// Moves each vertex along its line to the mean of all vertices, so the sides move in by less than
// the amount: a square inset by 10 loses 10 along its diagonals but only about 7 at each side.
Poly Inset(const Poly& poly, float amount) {
    Pt c;
    for (Pt p : poly)
        c = c + p;
    c = c * (1.0f / poly.size());
    Poly out;
    for (Pt p : poly) {
        Pt d = p - c;
        float len = std::hypot(d.x, d.y);
        // A vertex closer than the amount lands on the centre instead of crossing to the far side.
        out.push_back(len > amount ? c + d * ((len - amount) / len) : c);
    }
    return out;
}

Canvas::Canvas(int width, int height, int ss)
    : m_w(width), m_h(height), m_ss(ss),
      m_px(static_cast<size_t>(width * ss) * height * ss, Color{0, 0, 0, 0}) {}

// Takes supersampled coordinates and does not check them; Scan's clipping keeps them inside the
// buffer.
void Canvas::Blend(int x, int y, Color c) {
    Color& d = m_px[static_cast<size_t>(y) * m_w * m_ss + x];
    float ia = 1.0f - c.a;
    // The incoming colour is multiplied by its own alpha here, while the stored one already is.
    // Half-transparent white over opaque black gives 0.5 in each colour channel and alpha 1.
    d = {c.r * c.a + d.r * ia, c.g * c.a + d.g * ia, c.b * c.a + d.b * ia, c.a + d.a * ia};
}

// Even-odd scanline fill at supersampled resolution, sampling pixel centres.
void Canvas::Scan(const Poly& poly, const std::function<void(int, int)>& plot) {
    if (poly.size() < 3) return;
    const int W = m_w * m_ss, H = m_h * m_ss;
    float minY = 1e9f, maxY = -1e9f;
    for (Pt p : poly)
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    // Rows are clipped to the canvas, so shapes may hang over its edges.
    int y0 = std::max(0, static_cast<int>(std::floor(minY * m_ss)));
    int y1 = std::min(H - 1, static_cast<int>(std::ceil(maxY * m_ss)));
    std::vector<float> xs;
    for (int y = y0; y <= y1; ++y) {
        float sy = (y + 0.5f) / m_ss;
        xs.clear();
        for (size_t i = 0; i < poly.size(); ++i) {
            Pt a = poly[i], b = poly[(i + 1) % poly.size()];
            // The half-open test counts a vertex lying exactly on the scanline as above it, so an
            // outline passing through crosses once, not twice. Horizontal edges never match, which
            // keeps the division below from dividing by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Pixel x has its centre at x + 0.5, so a span covers the centres between its two
            // crossings. At ss 4, crossings at 2.3 and 3.0 become 9.2 and 12, which plots pixels 9
            // to 11.
            int xa = std::max(0, static_cast<int>(std::ceil(xs[i] * m_ss - 0.5f)));
            int xb = std::min(W - 1, static_cast<int>(std::floor(xs[i + 1] * m_ss - 0.5f)));
            for (int x = xa; x <= xb; ++x)
                plot(x, y);
        }
    }
}

void Canvas::Fill(const Poly& poly, Color c) {
    Scan(poly, [&](int x, int y) { Blend(x, y, c); });
}

void Canvas::Fill(const Poly& poly, const Shader& shader) {
    // The shader gets the sample's centre in output pixels, the same coordinates the polygon uses,
    // so gradients do not depend on ss.
    Scan(poly, [&](int x, int y) { Blend(x, y, shader((x + 0.5f) / m_ss, (y + 0.5f) / m_ss)); });
}

void Canvas::Line(Pt a, Pt b, float width, Color c) {
    Pt d = b - a;
    float len = std::hypot(d.x, d.y);
    if (len <= 0) return;
    // Half the width goes to each side of the line; the ends are cut flat at a and b.
    Pt n = Pt{-d.y / len, d.x / len} * (width / 2);
    Fill(Poly{a + n, b + n, b - n, a - n}, c);
}

void Canvas::Disc(Pt centre, float radius, Color c) {
    Fill(Ellipse(centre.x, centre.y, radius, radius, 24), c);
}

// Strokes draw each edge and joint into a mask first, so overlapping pieces of one translucent
// stroke do not darken where they meet.
void Canvas::Stroke(const Poly& poly, float width, Color c, bool closed) {
    const int W = m_w * m_ss;
    std::vector<unsigned char> mask(m_px.size(), 0);
    auto mark = [&](const Poly& p) {
        Scan(p, [&](int x, int y) { mask[static_cast<size_t>(y) * W + x] = 1; });
    };
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        if (!closed && i + 1 == n) break;
        Pt a = poly[i], b = poly[(i + 1) % n];
        Pt d = b - a;
        float len = std::hypot(d.x, d.y);
        // A repeated point has no direction to divide by. Its joint is not lost, as the next edge
        // starts from the same place.
        if (len <= 0) continue;
        Pt nn = Pt{-d.y / len, d.x / len} * (width / 2);
        mark(Poly{a + nn, b + nn, b - nn, a - nn});
        // Fills the wedge left open between two quads. Only the start of an edge needs it, since
        // the next edge covers the end.
        mark(Ellipse(a.x, a.y, width / 2, width / 2, 16));
    }
    // The last point of an open path starts no edge, so its round end is added here.
    if (!closed && n) mark(Ellipse(poly[n - 1].x, poly[n - 1].y, width / 2, width / 2, 16));
    for (size_t i = 0; i < mask.size(); ++i)
        if (mask[i]) Blend(static_cast<int>(i % W), static_cast<int>(i / W), c);
}

void Canvas::Shadow(const Poly& poly, Pt offset, float spread, Color c) {
    const int layers = 6;
    // The middle lies under all six layers and the rim under fewer, which makes the soft edge. The
    // area below the shape is darkened too, so the shape itself has to be drawn after its shadow.
    for (int i = layers; i >= 1; --i) {
        Poly grown;
        Pt centre;
        for (Pt p : poly)
            centre = centre + p;
        centre = centre * (1.0f / poly.size());
        float g = spread * i / layers;
        for (Pt p : poly) {
            Pt d = p - centre;
            float len = std::hypot(d.x, d.y);
            grown.push_back(centre + offset + (len > 0 ? d * ((len + g) / len) : d));
        }
        // Six stacked layers end up a little weaker than the colour asked for: alpha 0.35 gives
        // about 0.058 a layer and 0.30 in the middle.
        Fill(grown, Color{c.r, c.g, c.b, c.a / layers});
    }
}

std::vector<unsigned char> Canvas::Resolve() const {
    std::vector<unsigned char> out(static_cast<size_t>(m_w) * m_h * 4);
    const int W = m_w * m_ss;
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x) {
            Color sum{0, 0, 0, 0};
            for (int j = 0; j < m_ss; ++j)
                for (int i = 0; i < m_ss; ++i) {
                    const Color& p = m_px[static_cast<size_t>(y * m_ss + j) * W + x * m_ss + i];
                    sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
                }
            float k = 1.0f / (m_ss * m_ss);
            float a = sum.a * k;
            unsigned char* o = out.data() + (static_cast<size_t>(y) * m_w + x) * 4;
            auto byte = [](float v) {
                return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            // Dividing the premultiplied average by the average alpha restores the plain colour. A
            // block half opaque red and half empty gives red 255 with alpha 128, not a dark red
            // fringe. Fully empty blocks skip the division.
            o[0] = byte(a > 0 ? sum.r * k / a : 0);
            o[1] = byte(a > 0 ? sum.g * k / a : 0);
            o[2] = byte(a > 0 ? sum.b * k / a : 0);
            o[3] = byte(a);
        }
    return out;
}

bool Canvas::SavePng(const std::string& path) const {
    std::vector<unsigned char> pixels = Resolve();
    // The surface uses the vector's memory without copying it, so the vector must outlive the
    // surface; freeing the surface leaves the pixels alone.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), m_w, m_h, 32, m_w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool Canvas::SaveQoi(const std::string& path) const {
    const std::vector<unsigned char> bytes = EncodeQoi(Resolve(), m_w, m_h);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // If the file cannot be opened, the write does nothing and the stream stays failed, so this
    // one check covers that case.
    return static_cast<bool>(file);
}

} // namespace ArtGen
