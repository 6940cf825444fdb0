// SPDX-License-Identifier: GPL-3.0-or-later
#include "Iso.h"

namespace ArtGen {

// Projects the box's front, left and top faces to pixels and paints them in flat colours. Every
// fill comes before the first stroke, so no fill can cover half of an outline on an edge two faces
// share.
void DrawBox(Canvas& c, const Iso& iso, float x0, float x1, float y0, float y1, float h0, float h1,
             const BoxColors& k, float line) {
    Face front = iso.Front(x0, x1, y0, h0, h1);
    Face left = iso.Left(x0, y0, y1, h0, h1);
    Face top = iso.Top(x0, x1, y0, y1, h1);
    auto vertical = [](Color base) { return [base](float, float) { return base; }; };
    c.Fill(front.Quad(0, 0, 1, 1), vertical(k.front));
    c.Fill(left.Quad(0, 0, 1, 1), vertical(k.left));
    c.Fill(top.Quad(0, 0, 1, 1), k.top);
    if (line <= 0) return;
    c.Stroke(front.Quad(0, 0, 1, 1), line, k.line);
    c.Stroke(left.Quad(0, 0, 1, 1), line, k.line);
    c.Stroke(top.Quad(0, 0, 1, 1), line, k.line);
}

} // namespace ArtGen
