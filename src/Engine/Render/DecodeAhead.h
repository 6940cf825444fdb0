// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture read and decoded on a thread of its own, straight into a texture the render thread
// makes for it: the thread tells the picture's size as soon as it has read the header, waits for
// the texture's pixels (locked for it) and writes them there. The render thread pays only for the
// texture's fresh memory, not for reading, decoding or copying. Nothing is written for a picture
// that cannot be read or is not QOI, nor when no pixels are handed over.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace Engine::Render {

class DecodeAhead {
  public:
    struct Size {
        int width = 0;
        int height = 0;
    };
    // Where the rows go: ARGB8888, `pitch` bytes apart. No pixels: nothing is written.
    struct Room {
        void* pixels = nullptr;
        int pitch = 0;
    };
    struct Written {
        bool ok = false;
        bool opaque = false; // every pixel had full alpha
    };
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    using Read = std::function<Bytes()>;

    // Starts the thread; std::system_error when there is none to be had.
    static DecodeAhead Start(Read read);

    // Declared in this order so that a handle given up (or a room never handed over) lets the
    // thread end before its result is waited for: the room goes first, the result last.
    std::future<Written> written;
    std::future<std::optional<Size>> size;
    std::promise<Room> room;
};

} // namespace Engine::Render
