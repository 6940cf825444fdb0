/*
 * Decodes QOI bytes into a heap buffer that the picture owns. The header comes first because it
 * gives the buffer's size; a failed decode drops the half-filled buffer with the local picture, so
 * a returned picture is complete.
 */
#include "Engine/Render/DecodedPicture.h"

#include "Engine/Render/QoiDecoder.h"

namespace Engine::Render {

std::optional<DecodedPicture::Size> DecodedPicture::SizeOf(const std::uint8_t* data, std::size_t size) {
    const auto header = QoiDecoder::ReadHeader(data, size);
    if (!header) return std::nullopt;
    return Size{header->width, header->height};
}

std::optional<DecodedPicture> DecodedPicture::FromBytes(const std::uint8_t* data, std::size_t size) {
    const auto header = QoiDecoder::ReadHeader(data, size);
    if (!header) return std::nullopt;
    DecodedPicture picture;
    picture.m_width = header->width;
    picture.m_height = header->height;
    picture.m_pixels.reset(new std::uint32_t[static_cast<std::size_t>(header->width) *
                                             static_cast<std::size_t>(header->height)]);
    // The pitch is in bytes, four to a pixel, so the rows are packed without padding.
    if (!QoiDecoder::Decode(data, size, *header, picture.m_pixels.get(), header->width * 4, picture.m_opaque))
        return std::nullopt;
    return picture;
}

} // namespace Engine::Render
