// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A readable byte stream, the shape a decryption service hands to the bundle loader.
#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine::Assets {

class Stream {
  public:
    virtual ~Stream() = default;
    // Reads up to count bytes into array[offset, offset + count) (clamped to the array); returns the
    // number of bytes read, 0 at the end, -1 on a read error.
    virtual std::int64_t Read(std::span<std::uint8_t> array, std::size_t offset, std::size_t count) = 0;
    virtual void Close() {}
};

} // namespace Engine::Assets
