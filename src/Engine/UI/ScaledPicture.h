#pragma once
// An image's picture kept at the pixel size it is drawn at. A software renderer spends most of a
// frame scaling; an image that keeps its size (a bar's nine-slice panel, an icon shown smaller)
// is scaled once into this copy and then copied pixel for pixel. The copy is made only when the
// same size is drawn twice in a row, so an image that changes size every frame (a running bar)
// is never copied. A copy of the owner starts empty: the texture belongs to one image.
//
// Given a ScaledCopies, the copy is shared: the images drawing the same picture at the same size
// (a list's rows) draw from one copy, and a copy let go is kept for a while, so a form shown
// again draws from the copies it made before instead of scaling everything once more. Copies are
// then also made within a budget of pixels per frame, a window's over two frames, so the frame
// that first shows a screen does not also pay for all of its copies.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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
    // Draws the picture into the copy (the renderer's target is the copy, origin at its corner).
    using Paint = std::function<void()>;

    // One copy: its texture and what was learnt of its pixels when it was drawn. It is made in two
    // steps, the texture first (for a window that is mostly the memory's cost) and its picture
    // next, which may fall in different frames; it is drawn from once both are done. It frees
    // its texture when the last holder lets go, unless the renderer went away before.
    class Copy {
      public:
        Copy(SDL_Renderer* renderer, const Key& key);
        Copy(const Copy&) = delete;
        Copy& operator=(const Copy&) = delete;
        ~Copy();

        // Takes steps until about `pixels` pixels of work are done (at least one step), and says
        // how many were; a copy SDL cannot make is Failed (and of no use).
        std::size_t Continue(const Paint& paint, std::size_t pixels);
        bool Complete() const { return m_step == Step::Done; }
        bool Failed() const { return m_step == Step::Failed; }
        bool Live() const;
        // The work one step costs, in pixels.
        std::size_t StepPixels() const;

        // The tint and blending the copy is drawn with.
        void SetMods(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a, bool blend) const;
        // Copies the part (x, y, w, h) of the copy to the renderer's pixels at (dx, dy).
        void CopyPart(int x, int y, int w, int h, int dx, int dy) const;

        SDL_Renderer* const renderer;
        const std::uint64_t generation;
        const Key key;
        bool opaque = false;
        Area inside;

      private:
        enum class Step { Texture, Picture, Done, Failed };
        bool MakeTexture();
        bool DrawPicture(const Paint& paint);

        SDL_Texture* m_texture = nullptr;
        Step m_step = Step::Texture;
    };

    ScaledPicture() = default;
    ScaledPicture(const ScaledPicture&) {}
    ScaledPicture& operator=(const ScaledPicture&) { return *this; }

    // The whole copy for `key`, or null when the picture is to be drawn directly this time. With
    // `shared`, a copy another image made (or let go of lately) is taken at once, a new one is
    // offered to the others and made within the frame's budget (see ScaledCopies); without, a
    // copy is made whole at once.
    const Copy* Get(SDL_Renderer* renderer, const Key& key, const Paint& paint,
                    ScaledCopies* shared = nullptr);
    // Lets the copy go; `shared` keeps it for a later showing.
    void Release(ScaledCopies* shared = nullptr);
    bool Held() const { return m_copy && m_copy->Complete(); }
    // Whether every pixel of the copy is opaque: it can then be copied without blending, which a
    // software renderer does several times faster (a window's paper, a list's row cards).
    bool Opaque() const { return Held() && m_copy->opaque; }
    const Area& OpaqueInside() const;

    // Copies completed so far by every image (tests and benchmarks count the work).
    static std::uint64_t MadeCount();

  private:
    std::shared_ptr<Copy> m_copy;
    Key m_lastAsked;
};

} // namespace Engine::UI
