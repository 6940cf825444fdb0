// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Render/QoiDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Engine::Render {
namespace {

// Decodes QOI in one pass, writing each pixel into the caller's rows as soon as it is known.
// ReadHeader has to accept the bytes first: Decode relies on its length check and takes the size
// from its Header. Decode then calls Chunk for each new colour and keeps the state between chunks:
// the previous pixel, the table of 64 colours seen and the length of the current run.
constexpr std::size_t HeaderSize = 14;
constexpr std::size_t EndSize = 8;

std::uint32_t Big32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

struct Px {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

std::uint32_t Argb(const Px& p) {
    return static_cast<std::uint32_t>(p.a) << 24 | static_cast<std::uint32_t>(p.r) << 16 |
           static_cast<std::uint32_t>(p.g) << 8 | p.b;
}

// The slot of a colour in the table, fixed by the format: opaque black gives 255 * 11 = 2805, and
// 2805 % 64 = 53.
int Hash(const Px& p) {
    return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64;
}

// Reads one chunk at `at` (which it moves on) into `px`; false when the chunk runs past `end`.
bool Chunk(const std::uint8_t* data, std::size_t& at, std::size_t end, Px& px, int& run,
           const std::array<Px, 64>& seen) {
    // The caller has checked that this first byte exists; the two full-byte tags must be tested
    // before the two-bit ones, as they would otherwise pass for runs.
    const std::uint8_t b1 = data[at++];
    auto need = [&](std::size_t n) { return at + n <= end; };
    if (b1 == 0xfe) {
        if (!need(3)) return false;
        px.r = data[at], px.g = data[at + 1], px.b = data[at + 2];
        at += 3;
    } else if (b1 == 0xff) {
        if (!need(4)) return false;
        px = {data[at], data[at + 1], data[at + 2], data[at + 3]};
        at += 4;
    } else if ((b1 & 0xc0) == 0x00) {
        // The top two bits are zero, so the byte itself is an index from 0 to 63.
        px = seen[b1];
    } else if ((b1 & 0xc0) == 0x40) {
        // Each two-bit field means -2 to +1, and the cast wraps around at 256: 0 with a change of
        // -1 becomes 255.
        px.r = static_cast<std::uint8_t>(px.r + ((b1 >> 4) & 3) - 2);
        px.g = static_cast<std::uint8_t>(px.g + ((b1 >> 2) & 3) - 2);
        px.b = static_cast<std::uint8_t>(px.b + (b1 & 3) - 2);
    } else if ((b1 & 0xc0) == 0x80) {
        if (!need(1)) return false;
        const std::uint8_t b2 = data[at++];
        // Red and blue are stored relative to the change of green: bytes a1 97 give green +1, red
        // 1 - 8 + 9 = +2 and blue 1 - 8 + 7 = 0.
        const int vg = (b1 & 0x3f) - 32;
        px.r = static_cast<std::uint8_t>(px.r + vg - 8 + ((b2 >> 4) & 0x0f));
        px.g = static_cast<std::uint8_t>(px.g + vg);
        px.b = static_cast<std::uint8_t>(px.b + vg - 8 + (b2 & 0x0f));
    } else {
        // Stored one less than the run's length; Decode writes that one pixel itself and leaves
        // the rest in `run`.
        run = b1 & 0x3f;
    }
    return true;
}

} // namespace

std::optional<QoiDecoder::Header> QoiDecoder::ReadHeader(const std::uint8_t* data, std::size_t size) {
    if (!data || size < HeaderSize + EndSize || std::memcmp(data, "qoif", 4) != 0) return std::nullopt;
    const std::uint32_t w = Big32(data + 4), h = Big32(data + 8);
    if (w == 0 || h == 0 || w > MaxSide || h > MaxSide) return std::nullopt;
    if (data[12] != 3 && data[12] != 4) return std::nullopt;
    return Header{static_cast<int>(w), static_cast<int>(h)};
}

bool QoiDecoder::Decode(const std::uint8_t* data, std::size_t size, const Header& header, void* pixels,
                        int pitch, bool& opaque) {
    std::array<Px, 64> seen{};
    // The table starts as transparent black, unlike a default Px, which is the opaque black the
    // first pixel is compared with.
    for (Px& p : seen)
        p = Px{0, 0, 0, 0};
    Px px;
    std::uint32_t argb = Argb(px);
    int run = 0; // pixels of the current colour still to write
    std::uint8_t alphas = 0xff;
    std::size_t at = HeaderSize;
    // Chunks may not reach into the end marker; ReadHeader's minimum size keeps this from going
    // below zero.
    const std::size_t end = size - EndSize;
    for (int y = 0; y < header.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * pitch);
        // A run may go on into the next row; most of a picture's pixels come in runs.
        for (int x = 0; x < header.width;) {
            if (run > 0) {
                const int n = std::min(run, header.width - x);
                std::fill_n(row + x, n, argb);
                run -= n;
                x += n;
                continue;
            }
            int repeat = 0;
            if (at >= end || !Chunk(data, at, end, px, repeat, seen)) return false;
            seen[Hash(px)] = px;
            // One alpha below 255 clears a bit here for good.
            alphas &= px.a;
            argb = Argb(px);
            row[x++] = argb;
            run = repeat;
        }
    }
    opaque = alphas == 0xff;
    return true;
}

} // namespace Engine::Render
