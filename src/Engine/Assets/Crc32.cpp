// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/Crc32.h"

#include <array>

namespace Engine::Assets {
namespace {

// Slicing-by-8 tables: bundles are checked on every load, so the checksum must keep up with the disk.
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

// Computes a reflected CRC-32, eight bytes per step through tables built once on first use, with a
// byte loop for the rest. Add carries the state between calls, so data may come in pieces: 5 bytes
// and then 7 give the same value as 12 at once.
Tables MakeTables() {
    Tables t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    // Entry t[s][i] is byte i carried on through s zero bytes. Each table is made from the one
    // before, so s must rise.
    for (std::uint32_t i = 0; i < 256; ++i)
        for (std::size_t s = 1; s < 8; ++s)
            t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFFu];
    return t;
}

const Tables& Table() {
    static const Tables tables = MakeTables();
    return tables;
}

} // namespace

void Crc32::Add(const std::uint8_t* data, std::size_t size) {
    const Tables& t = Table();
    std::uint32_t c = m_state;
    while (size >= 8) {
        std::uint32_t lo = c ^ (std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8 |
                                std::uint32_t(data[2]) << 16 | std::uint32_t(data[3]) << 24);
        std::uint32_t hi = std::uint32_t(data[4]) | std::uint32_t(data[5]) << 8 |
                           std::uint32_t(data[6]) << 16 | std::uint32_t(data[7]) << 24;
        // The first byte has seven more after it in the block, so it uses t[7]; the last uses
        // t[0].
        c = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
            t[3][hi & 0xFF] ^ t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
        data += 8;
        size -= 8;
    }
    while (size--)
        c = t[0][(c ^ *data++) & 0xFFu] ^ (c >> 8);
    m_state = c;
}

std::uint32_t Crc32::Of(std::span<const std::uint8_t> data) {
    Crc32 crc;
    crc.Add(data);
    return crc.Value();
}

} // namespace Engine::Assets
