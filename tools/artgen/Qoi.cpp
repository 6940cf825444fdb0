// SPDX-License-Identifier: GPL-3.0-or-later
#include "Qoi.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace ArtGen {
namespace {

// Turns RGBA pixels into a QOI stream: a header, one pass of chunks and an end marker. Each pixel
// is tried as a repeat of the previous one, then as an index into 64 recently seen colours, and
// only then written as a difference or in full. The decoder rebuilds the same table from the
// chunks, so slot choice and update order must match the format.
struct Px {
    unsigned char r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Px&) const = default;
};

int Hash(const Px& p) {
    return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64;
}

// Most significant byte first: 1280 (0x500) becomes 0, 0, 5, 0.
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

// Differences wrap around like the decoder's byte arithmetic.
int Wrap(int d) {
    // A step from 0 to 255 gives 255, which wraps to -1 and fits the smallest chunk.
    return static_cast<signed char>(static_cast<unsigned char>(d));
}

void PutChange(std::vector<unsigned char>& out, const Px& px, const Px& prev) {
    // Only the five-byte chunk carries alpha; the others keep the previous pixel's.
    if (px.a != prev.a) {
        out.insert(out.end(), {0xff, px.r, px.g, px.b, px.a});
        return;
    }
    const int dr = Wrap(px.r - prev.r), dg = Wrap(px.g - prev.g), db = Wrap(px.b - prev.b);
    // Red and blue are stored relative to green: changes of 10, 12, 9 give -2 and -3, which fit
    // two bytes.
    const int drg = dr - dg, dbg = db - dg;
    if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1)
        out.push_back(static_cast<unsigned char>(0x40 | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
    else if (dg >= -32 && dg <= 31 && drg >= -8 && drg <= 7 && dbg >= -8 && dbg <= 7)
        out.insert(out.end(), {static_cast<unsigned char>(0x80 | (dg + 32)),
                               static_cast<unsigned char>((drg + 8) << 4 | (dbg + 8))});
    else
        out.insert(out.end(), {0xfe, px.r, px.g, px.b});
}

} // namespace

std::vector<unsigned char> EncodeQoi(const std::vector<unsigned char>& rgba, int width, int height) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    bool opaque = true;
    for (std::size_t i = 0; i < count; ++i)
        opaque = opaque && rgba[i * 4 + 3] == 255;
    std::vector<unsigned char> out{'q', 'o', 'i', 'f'};
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));
    out.push_back(opaque ? 3 : 4);
    out.push_back(0); // sRGB with linear alpha
    std::array<Px, 64> seen{};
    // Px defaults to alpha 255, but the format's table starts with alpha 0.
    for (Px& p : seen)
        p = Px{0, 0, 0, 0};
    Px prev;
    int run = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Px px{rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]};
        if (px == prev) {
            // Runs stop at 62, since 63 and 64 would encode as 0xfe and 0xff, the full-colour
            // tags. The last pixel also flushes, as no later one would.
            if (++run == 62 || i + 1 == count) {
                out.push_back(static_cast<unsigned char>(0xc0 | (run - 1)));
                run = 0;
            }
            continue;
        }
        if (run > 0) {
            out.push_back(static_cast<unsigned char>(0xc0 | (run - 1)));
            run = 0;
        }
        const int h = Hash(px);
        if (seen[h] == px)
            out.push_back(static_cast<unsigned char>(h));
        else {
            seen[h] = px;
            PutChange(out, px, prev);
        }
        prev = px;
    }
    out.insert(out.end(), {0, 0, 0, 0, 0, 0, 0, 1});
    return out;
}

} // namespace ArtGen
