// SPDX-License-Identifier: GPL-3.0-or-later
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
// then also made within a budget of pixels per frame, the rows' first and a window's once it has
// shown for a while, so the frames that first show a screen do not also pay for all its copies.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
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
    // Draws the picture into the copy with the copy's corner moved to (-x, -y): the renderer's
    // target is the part of the copy whose corner is (x, y). Of a nine-slice, only the pieces
    // whose bits are set in `pieces` (bit row * 3 + column) are drawn.
    static constexpr unsigned AllPieces = 0x1ff;
    // Borrowed for the one call it is passed to: nothing is copied or allocated per draw.
    class Paint {
      public:
        template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Paint>)
            Paint(const F& f) // implicit: a lambda is passed as it is
            : m_object(&f), m_call([](const void* o, int x, int y, unsigned pieces) {
                  (*static_cast<const F*>(o))(x, y, pieces);
              }) {}
        void operator()(int x, int y, unsigned pieces) const { m_call(m_object, x, y, pieces); }

      private:
        const void* m_object;
        void (*m_call)(const void*, int, int, unsigned);
    };
    // A nine-slice's middle of one colour, where the copy puts it (copy pixels): such a copy keeps
    // only the four bands around it and fills the middle as it is drawn, a small part of a
    // window's memory and making. Its edges are where SDL puts the middle piece, so no piece of
    // the picture crosses from a band into another.
    // `opaque`, when it holds the middle, is a rectangle (copy pixels) the picture is known to be
    // opaque in: it is the copy's opaque inside, and the bands need not be read back to find it.
    struct Plain {
        Area area;
        std::array<std::uint8_t, 4> colour{}; // RGBA
        Area opaque;
    };

    // One copy: its texture (or the bands around a plain middle) and what was learnt of its
    // pixels when it was drawn. A whole copy is made in two steps, the texture first (for a window
    // that is mostly the memory's cost) and its picture next, which may fall in different frames;
    // it is drawn from once every step is done. It frees its textures when the last holder lets
    // go, unless the renderer went away before.
    class Copy {
      public:
        Copy(SDL_Renderer* renderer, const Key& key, const Plain* plain = nullptr);
        Copy(const Copy&) = delete;
        Copy& operator=(const Copy&) = delete;
        ~Copy();

        // Takes the steps that fit in `pixels` pixels of work (one step more than fits when it is
        // the frame's first work on copies, so every copy gets made), and says how many pixels
        // they were; a copy SDL cannot make is Failed (and of no use).
        std::size_t Continue(const Paint& paint, std::size_t pixels, bool firstOfFrame = true);
        bool Complete() const { return !m_failed && m_next == 2 * m_parts.size(); }
        bool Failed() const { return m_failed; }
        bool Live() const;

        // The tint and blending the copy is drawn with.
        void SetMods(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a, bool blend) const;
        // Copies the part (x, y, w, h) of the copy to the renderer's pixels at (dx, dy).
        void CopyPart(int x, int y, int w, int h, int dx, int dy) const;

        SDL_Renderer* const renderer;
        const std::uint64_t generation;
        const Key key;
        Area inside;

      private:
        struct Part {
            Area area;
            unsigned pieces = AllPieces; // the pieces the band is there for (it shows them all)
            SDL_Texture* texture = nullptr;
            std::vector<char> opaque; // of a band, per pixel, until the copy is complete
        };
        bool MakeTexture(Part& part);
        bool DrawPicture(Part& part, const Paint& paint);
        // The opaque rectangle around a plain middle, grown into the bands as far as they are opaque.
        void GrowInside();

        std::vector<Part> m_parts;
        bool m_plain = false;
        Plain m_plainMiddle;
        bool m_knownInside = false; // from the picture, not read back
        std::size_t m_next = 0;     // steps done: texture and picture of each part in turn
        bool m_failed = false;
        mutable std::array<std::uint8_t, 4> m_mods{255, 255, 255, 255};
        mutable bool m_blend = true;
    };

    ScaledPicture() = default;
    ScaledPicture(const ScaledPicture&) {}
    ScaledPicture& operator=(const ScaledPicture&) { return *this; }

    // The whole copy for `key`, or null when the picture is to be drawn directly this time. With
    // `shared`, a copy another image made (or let go of lately) is taken at once, a new one is
    // offered to the others and made within the frame's budget (see ScaledCopies); without, a
    // copy is made whole at once. With `plain`, a new copy keeps only the bands around it.
    const Copy* Get(SDL_Renderer* renderer, const Key& key, const Paint& paint,
                    ScaledCopies* shared = nullptr, const Plain* plain = nullptr);
    // Lets the copy go; `shared` keeps it for a later showing.
    void Release(ScaledCopies* shared = nullptr);
    bool Held() const { return m_copy && m_copy->Complete(); }

    // Copies completed so far by every image (tests and benchmarks count the work).
    static std::uint64_t MadeCount();

    // A shared copy of at least this many pixels (a window's) is started only once its size has
    // been asked for this many frames in a row.
    static constexpr std::size_t LargeCopyPixels = std::size_t{1} << 18;
    static constexpr int LargeCopyWait = 8;

  private:
    static int FramesBeforeCopying(const Key& key, bool shared);

    std::shared_ptr<Copy> m_copy;
    Key m_lastAsked;
    int m_askedInARow = 0;
};

} // namespace Engine::UI
