// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Render/PictureSize.h"

#include <atomic>
#include <cstring>

namespace Engine::Render {
namespace {

// Finds out how large a picture claims to be from its first bytes, without decoding it. Read picks
// the format by its signature and takes width and height from the fixed places of PNG, QOI and
// BMP, or walks the segments of a JPEG. Check builds on Read and turns down what is unknown, empty
// or too large, counting the last kind in an atomic counter that Refusals reports. The byte
// helpers assemble numbers one byte at a time, so neither alignment nor the machine's byte order
// matters, but their callers have to check the length first.
std::uint32_t Big16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 8 | p[1];
}

std::uint32_t Big32(const std::uint8_t* p) {
    return Big16(p) << 16 | Big16(p + 2);
}

std::uint32_t Little16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[1]) << 8 | p[0];
}

std::uint32_t Little32(const std::uint8_t* p) {
    return Little16(p + 2) << 16 | Little16(p);
}

bool Starts(const std::uint8_t* data, std::size_t size, const char* magic, std::size_t length) {
    return size >= length && std::memcmp(data, magic, length) == 0;
}

// The first frame header (SOFn) names the size; the markers before it are skipped by their lengths.
std::optional<PictureSize> Jpeg(const std::uint8_t* data, std::size_t size) {
    // The first two bytes are the start marker, already matched by Read.
    std::size_t at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = data[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // These markers stand alone with no length field; reading one would take the next marker's
        // bytes for a length.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker's two, hence the minimum of 2
        // here and the extra 2 when skipping.
        const std::size_t length = Big16(data + at + 2);
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie in the same range but are no frame headers (C4 holds Huffman tables),
        // so their bytes must not be read as a size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Height sits at bytes 5 and 6 and width at 7 and 8, counted from the marker, so nine
            // bytes must be there.
            if (at + 9 > size) return std::nullopt;
            return PictureSize{PictureSize::Format::Jpeg, Big16(data + at + 7), Big16(data + at + 5)};
        }
        if (marker == 0xDA || marker == 0xD9) return std::nullopt; // image data before any frame
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<PictureSize> Bmp(const std::uint8_t* data, std::size_t size) {
    if (size < 26) return std::nullopt;
    // The info header follows the 14-byte file header and begins with its own size, which tells
    // the layouts apart.
    const std::uint32_t header = Little32(data + 14);
    if (header == 12) // the old OS/2 header: 16-bit sides
        return PictureSize{PictureSize::Format::Bmp, Little16(data + 18), Little16(data + 20)};
    if (header < 40 || size < 26) return std::nullopt;
    // The height is negative for rows stored top down.
    const auto width = static_cast<std::int32_t>(Little32(data + 18));
    const auto height = static_cast<std::int32_t>(Little32(data + 22));
    // Widened before the sign is dropped: the lowest 32-bit value, -2147483648, has no positive
    // counterpart in 32 bits.
    const std::int64_t w = width, h = height;
    return PictureSize{PictureSize::Format::Bmp, w < 0 ? -w : w, h < 0 ? -h : h};
}

std::atomic<std::uint64_t> g_refusals{0};

} // namespace

std::uint64_t PictureSize::Refusals() {
    return g_refusals.load();
}

std::optional<PictureSize> PictureSize::Read(const std::uint8_t* data, std::size_t size) {
    if (!data) return std::nullopt;
    if (Starts(data, size, "\x89PNG\r\n\x1a\n", 8)) {
        // The size belongs to the IHDR chunk, which a PNG must have first; its name is at byte 12,
        // its sides at 16 and 20.
        if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return std::nullopt;
        return PictureSize{Format::Png, Big32(data + 16), Big32(data + 20)};
    }
    if (Starts(data, size, "qoif", 4)) {
        if (size < 12) return std::nullopt;
        return PictureSize{Format::Qoi, Big32(data + 4), Big32(data + 8)};
    }
    if (Starts(data, size, "\xFF\xD8\xFF", 3)) return Jpeg(data, size);
    if (Starts(data, size, "BM", 2)) return Bmp(data, size);
    return std::nullopt;
}

std::optional<PictureSize> PictureSize::Check(const std::uint8_t* data, std::size_t size,
                                              std::string* error) {
    const auto picture = Read(data, size);
    auto refuse = [error](std::string why) -> std::optional<PictureSize> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!picture) return refuse("not a picture of a format the game reads (PNG, QOI, JPEG, BMP)");
    const std::string declared = std::to_string(picture->Width) + "x" + std::to_string(picture->Height);
    if (picture->Width <= 0 || picture->Height <= 0)
        return refuse("picture declares an empty size " + declared);
    // The sides are compared first, so the product is computed for at most 8192x8192 and cannot
    // overflow. The byte limit is the tighter one for squares: 4096x4096 takes exactly 64 MiB and
    // passes, 8192x8192 would take 256 MiB and is refused.
    if (picture->Width > MaxSide || picture->Height > MaxSide ||
        picture->Width * picture->Height * 4 > MaxDecodedBytes) {
        ++g_refusals;
        return refuse("picture declares " + declared + " pixels, more than the game decodes (" +
                      std::to_string(MaxSide) + " a side, " + std::to_string(MaxDecodedBytes >> 20) +
                      " MiB)");
    }
    return picture;
}

const char* PictureSize::TypeName() const {
    switch (Kind) {
    case Format::Png:
        return "PNG";
    case Format::Qoi:
        return "QOI";
    case Format::Jpeg:
        return "JPG";
    case Format::Bmp:
        return "BMP";
    }
    // Reached only when Kind holds a value outside the enum.
    return "PNG";
}

} // namespace Engine::Render
