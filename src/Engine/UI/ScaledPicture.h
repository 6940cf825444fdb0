#pragma once
// An image's picture kept at the pixel size it is drawn at. A software renderer spends most of a
// frame scaling; an image that keeps its size (a bar's nine-slice panel, an icon shown smaller)
// is scaled once into this copy and then copied pixel for pixel. The copy is made only when the
// same size is drawn twice in a row, so an image that changes size every frame (a running bar)
// is never copied. A copy of the owner starts empty: the texture belongs to one image.
#include <array>
#include <cstdint>
#include <functional>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine::UI {

class ScaledPicture {
  public:
    // What the copy shows: the source picture and its pieces, and the size in pixels.
    struct Key {
        SDL_Texture* source = nullptr;
        std::array<int, 9> layout{}; // sprite region, borders, image type
        int w = 0, h = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    // Draws the picture into the copy (the renderer's target is the copy, origin at its corner).
    using Paint = std::function<void()>;

    ScaledPicture() = default;
    ScaledPicture(const ScaledPicture&) {}
    ScaledPicture& operator=(const ScaledPicture&) { return *this; }
    ~ScaledPicture();

    // The copy for `key`, or null when the picture is to be drawn directly this time.
    SDL_Texture* Get(SDL_Renderer* renderer, const Key& key, const Paint& paint);
    void Release();
    bool Held() const { return m_texture != nullptr; }
    // Whether every pixel of the copy is opaque: it can then be copied without blending, which a
    // software renderer does several times faster (a window's paper, a list's row cards).
    bool Opaque() const { return m_opaque; }
    // A rectangle of the copy (pixels, from its corner) whose every pixel is opaque: a panel with
    // see-through rounded corners or a shadow is opaque inside its borders, and that inside can be
    // copied without blending while only the borders blend. Empty when there is none.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
        bool Empty() const { return w <= 0 || h <= 0; }
    };
    const Area& OpaqueInside() const { return m_inside; }

  private:
    SDL_Texture* m_texture = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::uint64_t m_generation = 0;
    Key m_key;
    Key m_lastAsked;
    bool m_opaque = false;
    Area m_inside;
};

} // namespace Engine::UI
