// SPDX-License-Identifier: GPL-3.0-or-later
// The web build writes floats without the standard library's to_chars; its texts must be the
// desktop's byte for byte, or a save would change when it crosses between the two.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Engine/Json/ShortestFloat.h"

namespace {

template <class F> std::string Library(F value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

template <class F> std::string Ours(F value) {
    char buf[Engine::Json::ShortestFloatBufferSize];
    char* end = Engine::Json::WriteShortest(buf, value);
    return std::string(buf, end);
}

// Every power of two and its neighbours (where the gap below is half the gap above), integers
// around the last exactly held one, the ends of the range, and values the game writes.
template <class F> std::vector<F> Landmarks() {
    std::vector<F> values = {F(0),
                             F(-0.0),
                             F(0.1),
                             F(0.3),
                             F(1.5),
                             F(-2.75),
                             F(100),
                             F(123456792),
                             F(1e10),
                             F(1e-4),
                             F(1e-5),
                             F(0.001),
                             std::numeric_limits<F>::max(),
                             std::numeric_limits<F>::min(),
                             std::numeric_limits<F>::denorm_min(),
                             std::numeric_limits<F>::epsilon()};
    for (int e = std::numeric_limits<F>::min_exponent - std::numeric_limits<F>::digits;
         e < std::numeric_limits<F>::max_exponent; ++e) {
        const F p = std::ldexp(F(1), e);
        values.push_back(p);
        values.push_back(std::nextafter(p, F(0)));
        values.push_back(std::nextafter(p, std::numeric_limits<F>::infinity()));
    }
    const F exact = std::ldexp(F(1), std::numeric_limits<F>::digits);
    for (int i = -40; i <= 40; ++i)
        values.push_back(exact + F(i));
    for (int i = 0; i < 2000; ++i)
        values.push_back(F(i) / F(10));
    return values;
}

template <class F, class Bits> void ExpectSameAsLibrary(int randomCount) {
    std::vector<F> values = Landmarks<F>();
    std::mt19937_64 rng(20270104);
    while (static_cast<int>(values.size()) < randomCount) {
        const F v = std::bit_cast<F>(static_cast<Bits>(rng()));
        if (std::isfinite(v)) values.push_back(v);
    }
    // Values of the size the game keeps (money, positions, times): random in a few ranges.
    std::uniform_real_distribution<F> small(F(-1000), F(1000));
    for (int i = 0; i < randomCount / 4; ++i)
        values.push_back(small(rng));
    int mismatches = 0;
    for (F v : values) {
        const std::string want = Library(v);
        const std::string got = Ours(v);
        if (want != got && ++mismatches <= 10) ADD_FAILURE() << "library " << want << ", ours " << got;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ShortestFloat, FloatsReadTheSameAsTheLibrary) {
    ExpectSameAsLibrary<float, std::uint32_t>(100000);
}

TEST(ShortestFloat, DoublesReadTheSameAsTheLibrary) {
    ExpectSameAsLibrary<double, std::uint64_t>(60000);
}

} // namespace
