// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An SDL texture with its size; owns it, and the copies of it made at the sizes it is drawn at.
// Scaling is most of what a software renderer spends on a frame, and a picture drawn at one
// camera scale lands at the same pixel size every frame: that size is scaled once and then copied
// pixel for pixel. A size is kept only once it is asked for on two frames, so a running zoom makes
// no copies; a few sizes are kept per picture, the least recently drawn giving way.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;

namespace Engine::Render {

class Texture {
  public:
    Texture(SDL_Texture* texture, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // nullptr (and the reason in `error`) when SDL cannot make one.
    static std::unique_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                                std::string* error = nullptr);
    // Decodes a PNG (or any format SDL2_image knows) held in memory.
    static std::unique_ptr<Texture> FromImageBytes(SDL_Renderer* renderer, const void* data, std::size_t size,
                                                   std::string* error = nullptr);
    // A streaming texture of that size, its pixels to be written between Lock and Unlock: made
    // ahead, its fresh memory is paid for before the pixels are there.
    static std::unique_ptr<Texture> Blank(SDL_Renderer* renderer, int width, int height);
    // The pixels of a Blank texture to write (ARGB8888), until Unlock; false when SDL cannot.
    bool Lock(void*& pixels, int& pitch);
    // Ends the writing; `opaque` tells whether every pixel written has full alpha.
    void Unlock(bool opaque);

    SDL_Texture* Sdl() const { return m_texture; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Every pixel is fully opaque (known for pictures made from a surface): drawn at full alpha it
    // needs no blending.
    bool Opaque() const { return m_opaque; }
    void SetOpaque(bool opaque) { m_opaque = opaque; }
    // A rectangle (texture pixels) known to be opaque: the opaque rectangle around the centre of a
    // picture made from a surface (a panel's inside, within its rim), the whole of an opaque
    // picture; empty when none is known. A screen over the house can say what it covers from it
    // before it has drawn its picture once.
    struct Region {
        int x = 0, y = 0, w = 0, h = 0;
        bool Empty() const { return w <= 0 || h <= 0; }
    };
    const Region& OpaqueInside() const { return m_opaqueInside; }
    // A rectangle (texture pixels) around the centre all of one colour (RGBA in `PlainColour`), as
    // a window's paper is: stretched, it is that colour whatever the scaling, so it can be filled.
    const Region& PlainInside() const { return m_plainInside; }
    const std::uint8_t* PlainColour() const { return m_plainColour; }

    // The part `source` of the picture at exactly w x h pixels, or null when it is to be scaled
    // while drawing (first asked for, or SDL cannot make the copy). `frame` tells requests of one
    // frame from those of the next.
    SDL_Texture* ScaledCopy(SDL_Renderer* renderer, const SDL_Rect& source, int w, int h,
                            std::uint64_t frame) const;
    std::size_t ScaledCopyCount() const;

    static constexpr std::size_t MaxScaledSizes = 4;

  private:
    struct Scaled {
        int x, y, sw, sh, w, h;
        std::uint64_t firstFrame;
        std::uint64_t lastFrame;
        SDL_Texture* texture;
    };
    SDL_Texture* MakeScaled(SDL_Renderer* renderer, const Scaled& key) const;
    static std::unique_ptr<Texture> FromQoi(SDL_Renderer* renderer, const std::uint8_t* data,
                                            std::size_t size);

    SDL_Texture* m_texture;
    int m_width;
    int m_height;
    bool m_opaque = false;
    Region m_opaqueInside;
    Region m_plainInside;
    std::uint8_t m_plainColour[4] = {0, 0, 0, 0};
    mutable std::vector<Scaled> m_scaled; // a cache: drawing a const picture may fill it
};

} // namespace Engine::Render
