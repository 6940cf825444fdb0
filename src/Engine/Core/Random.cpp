// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Core/Random.h"

namespace Engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 63, as shifting by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

// SplitMix moves seed on at each call and maps distinct inputs to distinct outputs, so the four
// words differ and the state cannot be all zeros, which xoshiro would never leave.
void Random::Seed(std::uint64_t seed) {
    for (auto& s : m_state)
        s = SplitMix(seed);
}

// xoshiro256**: small, fast, and fully specified, so every platform draws the same numbers.
std::uint64_t Random::NextRaw() {
    const std::uint64_t result = Rotl(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = Rotl(m_state[3], 45);
    return result;
}

std::int32_t Random::NextBelow(std::int32_t n) {
    // Returns without a draw, so the sequence does not advance.
    if (n <= 0) return 0;
    const std::uint64_t bound = static_cast<std::uint64_t>(n);
    // Rejection keeps the draw unbiased: only the top, incomplete bucket is redrawn.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % bound);
    std::uint64_t r;
    do {
        r = NextRaw();
    } while (r >= limit);
    // The limit is a multiple of n, so each remainder is equally likely. With n = 10, UINT64_MAX %
    // 10 is 5 and the top six values are redrawn.
    return static_cast<std::int32_t>(r % bound);
}

std::int32_t Random::Range(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    // Taken in 64 bits, since the span can reach 4294967295, past what NextBelow accepts.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (span <= INT32_MAX) return static_cast<std::int32_t>(min + NextBelow(static_cast<std::int32_t>(span)));
    const std::uint64_t bound = static_cast<std::uint64_t>(span);
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % bound);
    std::uint64_t r;
    do {
        r = NextRaw();
    } while (r >= limit);
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(r % bound));
}

double Random::NextDouble() {
    return static_cast<double>(NextRaw() >> 11) * 0x1.0p-53;
}

float Random::NextFloat() {
    // 24 bits fit a float exactly, so the cast cannot round up to 1.
    return static_cast<float>(NextRaw() >> 40) * 0x1.0p-24f;
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

} // namespace Engine
