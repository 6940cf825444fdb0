// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The house's isometric projection for drawing: a normal floor point (x, y) at layer height h
// lands where the game's PositionTransform puts it, (2x - 2y, x + y + 2h) world units, scaled to
// pixels and flipped so that world up is image up.
#include "Canvas.h"

namespace ArtGen {

constexpr float kPixelsPerUnit = 64.0f;

struct Face {
    Pt o, s, t; // origin corner and the two edge vectors, in pixels
    Pt At(float u, float v) const { return o + s * u + t * v; }
    Poly Quad(float u0, float v0, float u1, float v1) const {
        return {At(u0, v0), At(u1, v0), At(u1, v1), At(u0, v1)};
    }
};

class Iso {
  public:
    Iso(Pt originPx, float ppu = kPixelsPerUnit) : m_o(originPx), m_ppu(ppu) {}
    Pt P(float x, float y, float h = 0) const {
        return {m_o.x + (2 * x - 2 * y) * m_ppu, m_o.y - (x + y + 2 * h) * m_ppu};
    }
    // The inverse for shaders: pixel to normal floor coordinates (height 0).
    Pt ToNormal(float px, float py) const {
        float X = (px - m_o.x) / m_ppu, Y = (m_o.y - py) / m_ppu;
        return {X / 4 + Y / 2, -X / 4 + Y / 2};
    }
    // The three faces a viewer sees of a box [x0,x1] x [y0,y1] x [h0,h1]: u runs along the
    // face's floor edge, v upwards (or, on the top, from front to back).
    Face Front(float x0, float x1, float y0, float h0, float h1) const {
        return {P(x0, y0, h0), P(x1, y0, h0) - P(x0, y0, h0), P(x0, y0, h1) - P(x0, y0, h0)};
    }
    Face Left(float x0, float y0, float y1, float h0, float h1) const {
        return {P(x0, y1, h0), P(x0, y0, h0) - P(x0, y1, h0), P(x0, y1, h1) - P(x0, y1, h0)};
    }
    Face Top(float x0, float x1, float y0, float y1, float h) const {
        return {P(x0, y0, h), P(x1, y0, h) - P(x0, y0, h), P(x0, y1, h) - P(x0, y0, h)};
    }

  private:
    Pt m_o;
    float m_ppu;
};

struct BoxColors {
    Color top, front, left, line;
};

// Draws a solid box with its three visible faces and an outline of the given width.
void DrawBox(Canvas& c, const Iso& iso, float x0, float x1, float y0, float y1, float h0, float h1,
             const BoxColors& colors, float line = 2.0f);

} // namespace ArtGen
