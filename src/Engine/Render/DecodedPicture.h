#pragma once
// A picture decoded into plain memory, away from the renderer: any thread may make one, and the
// render thread turns it into a texture with a single copy. For the largest pictures of the first
// frames, decoded while the window opens instead of in the frame that first shows them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace Engine::Render {

class DecodedPicture {
  public:
    // QOI pictures only; nothing for any other format or for damaged data (the picture is then
    // decoded the usual way when it is first drawn).
    static std::optional<DecodedPicture> FromBytes(const std::uint8_t* data, std::size_t size);
    struct Size {
        int width = 0;
        int height = 0;
    };
    // The size FromBytes would decode the picture at, read from its header alone.
    static std::optional<Size> SizeOf(const std::uint8_t* data, std::size_t size);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Opaque() const { return m_opaque; }
    // ARGB8888, rows Width() pixels apart.
    const std::uint32_t* Pixels() const { return m_pixels.get(); }

  private:
    int m_width = 0;
    int m_height = 0;
    bool m_opaque = false;
    // Left uninitialised until decoded: zeroing several megabytes first would be a pass of its own.
    std::unique_ptr<std::uint32_t[]> m_pixels;
};

} // namespace Engine::Render
