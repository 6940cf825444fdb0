// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A supersampled RGBA drawing surface for the art generator: filled polygons with a colour or a
// per-pixel shader, strokes made of quads and round joints, and a resolve into an SDL surface.
// Drawing happens at `ss` times the output size; the resolve averages each ss x ss block, which
// gives every edge anti-aliasing without a coverage rasteriser.
#include <functional>
#include <string>
#include <vector>

namespace ArtGen {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};
Color Rgb(int hex, float alpha = 1.0f);
Color Mix(Color a, Color b, float t);
Color Shade(Color c, float factor); // factor < 1 darkens, > 1 lightens towards white

struct Pt {
    float x = 0, y = 0;
};
inline Pt operator+(Pt a, Pt b) {
    return {a.x + b.x, a.y + b.y};
}
inline Pt operator-(Pt a, Pt b) {
    return {a.x - b.x, a.y - b.y};
}
inline Pt operator*(Pt a, float s) {
    return {a.x * s, a.y * s};
}
Pt Lerp(Pt a, Pt b, float t);

using Poly = std::vector<Pt>;
using Shader = std::function<Color(float x, float y)>;

Poly RoundRect(float x, float y, float w, float h, float r);
Poly Ellipse(float cx, float cy, float rx, float ry, int segments = 48);
Poly Inset(const Poly& convex, float amount); // shrinks a convex polygon towards its centroid

class Canvas {
  public:
    Canvas(int width, int height, int ss = 4);

    int Width() const { return m_w; }
    int Height() const { return m_h; }

    void Fill(const Poly& poly, Color c);
    void Fill(const Poly& poly, const Shader& shader);
    void Stroke(const Poly& poly, float width, Color c, bool closed = true);
    void Line(Pt a, Pt b, float width, Color c);
    void Disc(Pt centre, float radius, Color c);
    // A soft drop shadow: the polygon blurred by drawing it several times, growing and fading.
    void Shadow(const Poly& poly, Pt offset, float spread, Color c);

    bool SavePng(const std::string& path) const;
    // QOI decodes several times faster than PNG; for large pictures that are drawn at start-up.
    bool SaveQoi(const std::string& path) const;

  private:
    std::vector<unsigned char> Resolve() const; // RGBA, 8 bits a channel, rows without padding
    void Blend(int x, int y, Color c);
    void Scan(const Poly& poly, const std::function<void(int, int)>& plot);

    int m_w, m_h, m_ss;
    std::vector<Color> m_px; // premultiplied, at supersampled size
};

} // namespace ArtGen
