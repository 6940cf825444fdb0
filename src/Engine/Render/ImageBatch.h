// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures read and decoded one after another on a thread of their own, each into a surface that
// the render thread turns into a texture when the picture is first drawn: the frame pays for
// making the texture, not for reading or decoding. Small pictures of the first screens (buttons,
// icons, the loading bar) are decoded so while the window opens and the font is looked up.
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace Engine::Render {

class ImageBatch {
  public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    // Called on the batch's thread; nullptr when the picture cannot be read.
    using Read = std::function<Bytes(const std::string& path)>;
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

    // Starts the thread over `paths`; std::system_error when there is none to be had. `read` is
    // used until the batch is destroyed.
    ImageBatch(std::vector<std::string> paths, Read read);
    // Waits for the thread, which skips the pictures it has not started on.
    ~ImageBatch();
    ImageBatch(const ImageBatch&) = delete;
    ImageBatch& operator=(const ImageBatch&) = delete;

    // The picture is one of the batch's, not taken yet.
    bool Holds(const std::string& path) const;
    // Its surface once decoded (waiting for it), and the batch forgets it; nullptr when it could
    // not be read or decoded, or is not one of the batch's.
    Surface Take(const std::string& path);

  private:
    struct Picture {
        std::string path;
        std::promise<Surface> decoded;
        std::future<Surface> result;
        bool taken = false;
    };
    void Decode(Read read);

    std::vector<Picture> m_pictures;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace Engine::Render
