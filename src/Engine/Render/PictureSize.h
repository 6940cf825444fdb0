// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size a picture declares in its header, read before anything is decoded: a file of a few
// bytes can declare a picture of billions of pixels, and decoding it would take the memory for
// all of them. Only the formats whose size can be read this way are decoded at all.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Engine::Render {

struct PictureSize {
    enum class Format { Png, Qoi, Jpeg, Bmp };
    Format Kind = Format::Png;
    std::int64_t Width = 0;
    std::int64_t Height = 0;

    // The largest picture the game decodes: well above its biggest real picture (a full-screen
    // backdrop), far below what would put the memory at risk.
    static constexpr std::int64_t MaxSide = 8192;
    static constexpr std::int64_t MaxDecodedBytes = 64ll << 20; // at four bytes a pixel

    // The declared size, or nothing when the bytes are not a picture of a format read here.
    static std::optional<PictureSize> Read(const std::uint8_t* data, std::size_t size);
    // The size when the picture may be decoded; otherwise nothing, and the reason in *error.
    static std::optional<PictureSize> Check(const std::uint8_t* data, std::size_t size,
                                            std::string* error = nullptr);
    // How many pictures Check has refused as too large since the program started: whoever shows
    // a screen can tell that one of its pictures will never appear.
    static std::uint64_t Refusals();
    // The image library's name of the format ("PNG", "JPG", ...), to decode it as that only.
    const char* TypeName() const;
};

} // namespace Engine::Render
