#pragma once
// An image's picture kept at the pixel size it is drawn at. A software renderer spends most of a
// frame scaling; an image that keeps its size (a bar's nine-slice panel, an icon shown smaller)
// is scaled once into this copy and then copied pixel for pixel. The copy is made only when the
// same size is drawn twice in a row, so an image that changes size every frame (a running bar)
// is never copied. A copy of the owner starts empty: the texture belongs to one image.
//
// Given a ScaledCopies, the copy is shared: the images drawing the same picture at the same size
// (a list's rows) draw from one texture, and a copy let go is kept for a while, so a form shown
// again draws from the copies it made before instead of scaling everything once more.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine::UI {

class ScaledCopies;

class ScaledPicture {
  public:
    // What the copy shows: the source picture and its pieces, and the size in pixels.
    struct Key {
        SDL_Texture* source = nullptr;
        std::array<int, 9> layout{}; // sprite region, borders, image type
        int w = 0, h = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    // A rectangle of the copy (pixels, from its corner) whose every pixel is opaque: a panel with
    // see-through rounded corners or a shadow is opaque inside its borders, and that inside can be
    // copied without blending while only the borders blend. Empty when there is none.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
        bool Empty() const { return w <= 0 || h <= 0; }
    };
    // One copy's texture and what was learnt of its pixels when it was made. It frees the
    // texture when the last holder lets go, unless the renderer went away before.
    struct Copy {
        SDL_Texture* texture = nullptr;
        SDL_Renderer* renderer = nullptr;
        std::uint64_t generation = 0;
        Key key;
        bool opaque = false;
        Area inside;
        Copy() = default;
        Copy(const Copy&) = delete;
        Copy& operator=(const Copy&) = delete;
        ~Copy();
        bool Live() const;
    };
    // Draws the picture into the copy (the renderer's target is the copy, origin at its corner).
    using Paint = std::function<void()>;

    ScaledPicture() = default;
    ScaledPicture(const ScaledPicture&) {}
    ScaledPicture& operator=(const ScaledPicture&) { return *this; }

    // The copy for `key`, or null when the picture is to be drawn directly this time. With
    // `shared`, a copy another image made (or let go of lately) is taken at once, and a new copy
    // is offered to the others.
    SDL_Texture* Get(SDL_Renderer* renderer, const Key& key, const Paint& paint,
                     ScaledCopies* shared = nullptr);
    // Lets the copy go; `shared` keeps it for a later showing.
    void Release(ScaledCopies* shared = nullptr);
    bool Held() const { return m_copy != nullptr; }
    // Whether every pixel of the copy is opaque: it can then be copied without blending, which a
    // software renderer does several times faster (a window's paper, a list's row cards).
    bool Opaque() const { return m_copy && m_copy->opaque; }
    const Area& OpaqueInside() const;

    // Copies made so far by every image (tests and benchmarks count the work).
    static std::uint64_t MadeCount();

  private:
    std::shared_ptr<const Copy> Make(SDL_Renderer* renderer, const Key& key, const Paint& paint);

    std::shared_ptr<const Copy> m_copy;
    Key m_lastAsked;
};

} // namespace Engine::UI
