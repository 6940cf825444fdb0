// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decodes QOI pictures straight into a texture's pixels. SDL2_image reads QOI too, but into a
// buffer of its own that is then copied into the texture and swizzled; for a full-screen picture
// shown by the first frame, those two extra passes over fresh memory cost more than the decoding.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace Engine::Render {

class QoiDecoder {
  public:
    struct Header {
        int width = 0;
        int height = 0;
    };
    // The picture's size, or nothing when the bytes are not QOI or its size is out of bounds.
    static std::optional<Header> ReadHeader(const std::uint8_t* data, std::size_t size);
    // Writes every pixel as ARGB8888 into rows `pitch` bytes apart; false when the data ends
    // before the last pixel. `opaque` tells whether every pixel had full alpha.
    static bool Decode(const std::uint8_t* data, std::size_t size, const Header& header, void* pixels,
                       int pitch, bool& opaque);

    static constexpr int MaxSide = 16384;
};

} // namespace Engine::Render
