// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared uniform random source. Draws are mapped with our own integer arithmetic (no
// standard-library distribution, whose results differ between standard libraries), so one
// seed plays the same game on every platform.
#include <cstdint>

namespace Engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0x5157494C4C415241ull) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // 0 .. n-1, unbiased; n <= 0 gives 0.
    std::int32_t NextBelow(std::int32_t n);
    // min .. max-1 (half-open, as the game's draws are); max <= min gives min.
    std::int32_t Range(std::int32_t min, std::int32_t max);
    // A fraction in [0, 1) with 53 random bits.
    double NextDouble();
    // A fraction in [0, 1) with 24 random bits.
    float NextFloat();

    std::uint64_t NextRaw();

    // The one source the game shares (the framework's random utility).
    static Random& Shared();

  private:
    std::uint64_t m_state[4];
};

} // namespace Engine
