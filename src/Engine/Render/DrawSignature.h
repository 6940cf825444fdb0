// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A running number over everything a frame would draw (pictures, places, colours, texts), so the
// frame loop can tell an unchanged frame from a changed one without drawing it. Two frames with
// the same signature draw the same pixels; a change anywhere changes it (barring a 64-bit hash
// collision).
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Engine::Render {

class DrawSignature {
  public:
    template <class T> DrawSignature& Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            m_value ^= b;
            m_value *= 0x100000001b3ull; // FNV-1a
        }
        return *this;
    }
    std::uint64_t Value() const { return m_value; }

  private:
    std::uint64_t m_value = 0xcbf29ce484222325ull;
};

} // namespace Engine::Render
