// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Render/DecodeAhead.h"

#include "Engine/Core/Async.h"
#include "Engine/Render/PictureSize.h"
#include "Engine/Render/QoiDecoder.h"

namespace Engine::Render {

DecodeAhead DecodeAhead::Start(Read read) {
    DecodeAhead ahead;
    auto size = std::make_shared<std::promise<std::optional<Size>>>();
    ahead.size = size->get_future();
    auto room = std::make_shared<std::future<Room>>(ahead.room.get_future());
    ahead.written = Engine::Core::AsyncBeside([read = std::move(read), size, room]() -> Written {
        // The size is told whatever happens: the render thread waits for it.
        Bytes bytes;
        try {
            if (read) bytes = read();
        } catch (...) {
            bytes = nullptr;
        }
        // A picture too large to decode is left to the usual way, which refuses it and says why.
        const auto header = bytes && PictureSize::Check(bytes->data(), bytes->size())
                                ? QoiDecoder::ReadHeader(bytes->data(), bytes->size())
                                : std::optional<QoiDecoder::Header>();
        size->set_value(header ? std::optional<Size>(Size{header->width, header->height}) : std::nullopt);
        if (!header) return {};
        Room into;
        try {
            into = room->get();
        } catch (const std::future_error&) {
            return {}; // given up before any room was handed over
        }
        if (!into.pixels) return {};
        Written written;
        written.ok = QoiDecoder::Decode(bytes->data(), bytes->size(), *header, into.pixels, into.pitch,
                                        written.opaque);
        return written;
    });
    return ahead;
}

} // namespace Engine::Render
