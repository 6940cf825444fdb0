// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>

#include "Engine/Render/DrawLog.h"
#include "Engine/Render/PictureSize.h"
#include "Engine/Render/QoiDecoder.h"

namespace Engine::Render {

Texture::Texture(SDL_Texture* texture, int width, int height)
    : m_texture(texture), m_width(width), m_height(height) {}

Texture::~Texture() {
    for (const Scaled& s : m_scaled)
        if (s.texture) SDL_DestroyTexture(s.texture);
    if (m_texture) SDL_DestroyTexture(m_texture);
}

namespace {

// Only the 32-bit formats pictures are decoded to are looked at; anything else counts as having
// transparent pixels, which costs blending but never draws wrongly.
bool Readable(SDL_Surface* surface) {
    // PixelAt reads whole Uint32 values straight from memory, which needs four-byte pixels and a
    // surface that can be read without locking, so callers check this first.
    return surface->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(surface);
}

Uint32 PixelAt(SDL_Surface* surface, int x, int y) {
    // The pitch counts bytes and may be more than four times the width, so the row is found on a
    // byte pointer before the cast.
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                           static_cast<std::ptrdiff_t>(y) * surface->pitch)[x];
}

bool OpaqueAt(SDL_Surface* surface, int x, int y) {
    const Uint32 amask = surface->format->Amask;
    // With a zero alpha mask this would hold for any pixel, which is why both callers deal with
    // such formats beforehand.
    return (PixelAt(surface, x, y) & amask) == amask;
}

bool AllOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    // Without an alpha channel, only a palette or a colour key could still make pixels
    // transparent.
    if (f->Amask == 0) return f->palette == nullptr && SDL_HasColorKey(surface) == SDL_FALSE;
    if (!Readable(surface)) return false;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (!OpaqueAt(surface, x, y)) return false;
    return true;
}

// The run of the centre row where `keeps` holds, grown up and down while it holds over the whole
// run; empty when it does not hold at the centre.
template <class Keeps> Texture::Region AroundCentre(SDL_Surface* surface, Keeps keeps) {
    const int w = surface->w, h = surface->h, cx = w / 2, cy = h / 2;
    if (!keeps(cx, cy)) return {};
    // x1 and y1 are exclusive ends. A 9 x 9 panel with a clear rim one pixel wide starts at (4,
    // 4), grows to x 1..8 and y 1..8, and gives {1, 1, 7, 7}.
    int x0 = cx, x1 = cx + 1;
    while (x0 > 0 && keeps(x0 - 1, cy))
        --x0;
    while (x1 < w && keeps(x1, cy))
        ++x1;
    // The centre row has already fixed the width, so one failing pixel in a row stops the growth
    // that way; the result need not be the largest rectangle possible.
    auto row = [&](int y) {
        for (int x = x0; x < x1; ++x)
            if (!keeps(x, y)) return false;
        return true;
    };
    int y0 = cy, y1 = cy + 1;
    while (y0 > 0 && row(y0 - 1))
        --y0;
    while (y1 < h && row(y1))
        ++y1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// What a panel's picture says of its inside: the opaque rectangle around the centre, and the one
// of the centre pixel's very colour (a window's plain paper).
void ReadInside(SDL_Surface* surface, Texture::Region& opaque, Texture::Region& plain, Uint8 colour[4]) {
    if (!Readable(surface) || surface->w <= 0 || surface->h <= 0) return;
    if (surface->format->Amask != 0)
        opaque = AroundCentre(surface, [&](int x, int y) { return OpaqueAt(surface, x, y); });
    const Uint32 centre = PixelAt(surface, surface->w / 2, surface->h / 2);
    // Whole pixel values are compared, alpha included, so a see-through centre gives a plain
    // region as well; colour[3] tells how opaque it is.
    plain = AroundCentre(surface, [&](int x, int y) { return PixelAt(surface, x, y) == centre; });
    SDL_GetRGBA(centre, surface->format, &colour[0], &colour[1], &colour[2], &colour[3]);
}

// A picture with alpha in another 32-bit layout than the renderer's first (a PNG decodes to RGBA
// bytes, the GL and software renderers list ARGB first) as a copy in that one, or null when it
// is in it already. SDL would keep the picture's own layout where the renderer takes it too: a
// GL renderer then switches its shader between pictures of the two layouts, copy after copy, and
// a software renderer converts every pixel it copies.
SDL_Surface* InRendererFormat(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.num_texture_formats == 0) return nullptr;
    const Uint32 wanted = info.texture_formats[0];
    const SDL_PixelFormat* f = surface->format;
    if (f->format == wanted || f->palette || f->BytesPerPixel != 4 || f->Amask == 0 ||
        !SDL_ISPIXELFORMAT_ALPHA(wanted) || SDL_BYTESPERPIXEL(wanted) != 4 ||
        SDL_ISPIXELFORMAT_FOURCC(wanted) || SDL_HasColorKey(surface) == SDL_TRUE)
        return nullptr;
    return SDL_ConvertSurfaceFormat(surface, wanted, 0);
}

} // namespace

// Sizes still waiting for their second frame have an entry but no texture, and are left out.
std::size_t Texture::ScaledCopyCount() const {
    std::size_t n = 0;
    for (const Scaled& s : m_scaled)
        n += s.texture != nullptr;
    return n;
}

SDL_Texture* Texture::ScaledCopy(SDL_Renderer* renderer, const SDL_Rect& source, int w, int h,
                                 std::uint64_t frame) const {
    for (Scaled& s : m_scaled) {
        if (s.x != source.x || s.y != source.y || s.sw != source.w || s.sh != source.h || s.w != w ||
            s.h != h)
            continue;
        s.lastFrame = frame;
        // Asked for first on frame 10, a size gives null for all of frame 10 and gets its copy on
        // frame 11. If making it fails, the next request tries again.
        if (!s.texture && frame != s.firstFrame) s.texture = MakeScaled(renderer, s);
        return s.texture;
    }
    const Scaled wanted{source.x, source.y, source.w, source.h, w, h, frame, frame, nullptr};
    if (m_scaled.size() < MaxScaledSizes) {
        m_scaled.push_back(wanted);
        return nullptr;
    }
    // With last uses 7, 9, 9 and 8, a new size on frame 10 takes the place of the one from 7.
    auto oldest = std::min_element(m_scaled.begin(), m_scaled.end(), [](const Scaled& a, const Scaled& b) {
        return a.lastFrame < b.lastFrame;
    });
    // Stopping here also means that a copy handed out during this frame is not destroyed within
    // it.
    if (oldest->lastFrame == frame) return nullptr; // every kept size is in use this frame
    if (oldest->texture) SDL_DestroyTexture(oldest->texture);
    *oldest = wanted;
    return nullptr;
}

// Scaled by the renderer itself, with the scaling it would have used while drawing; copied
// without blending so the copy keeps the picture's own alpha.
SDL_Texture* Texture::MakeScaled(SDL_Renderer* renderer, const Scaled& key) const {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
    if (!copy) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(m_texture, &mode);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(m_texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(m_texture, &a);
    bool ok = SDL_SetRenderTarget(renderer, copy) == 0;
    if (ok) {
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(m_texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(m_texture, 255);
        const SDL_Rect src{key.x, key.y, key.sw, key.sh};
        ok = SDL_RenderCopy(renderer, m_texture, &src, nullptr) == 0;
        SDL_SetRenderTarget(renderer, previous);
    }
    SDL_SetTextureBlendMode(m_texture, mode);
    SDL_SetTextureColorMod(m_texture, r, g, b);
    SDL_SetTextureAlphaMod(m_texture, a);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    if (DrawLog::Naming())
        DrawLog::Name(copy, DrawLog::NameOf(m_texture) + " at " + std::to_string(key.w) + "x" +
                                std::to_string(key.h));
    return copy;
}

std::unique_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                              std::string* error) {
    if (!renderer || !surface) {
        if (error) *error = "no renderer or no image";
        return nullptr;
    }
    SDL_Texture* t = nullptr;
    if (SDL_Surface* converted = InRendererFormat(renderer, surface)) {
        t = SDL_CreateTextureFromSurface(renderer, converted);
        SDL_FreeSurface(converted);
    } else {
        t = SDL_CreateTextureFromSurface(renderer, surface);
    }
    if (!t) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto texture = std::make_unique<Texture>(t, surface->w, surface->h);
    texture->SetOpaque(AllOpaque(surface));
    ReadInside(surface, texture->m_opaqueInside, texture->m_plainInside, texture->m_plainColour);
    if (texture->Opaque()) texture->m_opaqueInside = {0, 0, surface->w, surface->h};
    return texture;
}

// Decoded into the texture's own pixels, in the format the software renderer draws fastest; any
// other picture (or a QOI file it cannot read) goes through SDL2_image.
std::unique_ptr<Texture> Texture::FromQoi(SDL_Renderer* renderer, const std::uint8_t* data,
                                          std::size_t size) {
    const auto header = QoiDecoder::ReadHeader(data, size);
    // No reason is given for failing, as FromImageBytes then tries SDL_image, which reports its
    // own.
    if (!header || !renderer) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       header->width, header->height);
    if (!t) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    bool opaque = false;
    bool ok = SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0;
    if (ok) {
        ok = QoiDecoder::Decode(data, size, *header, pixels, pitch, opaque);
        // Unlocked whether or not decoding worked, before the texture is either used or destroyed.
        SDL_UnlockTexture(t);
    }
    if (!ok) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto texture = std::make_unique<Texture>(t, header->width, header->height);
    texture->SetOpaque(opaque);
    // The pixels are not scanned here, so a picture with any transparency has no opaque region,
    // and the plain region stays empty in both cases.
    if (opaque) texture->m_opaqueInside = {0, 0, header->width, header->height};
    return texture;
}

std::unique_ptr<Texture> Texture::Blank(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* t = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                  SDL_TEXTUREACCESS_STREAMING, width, height)
                              : nullptr;
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_unique<Texture>(t, width, height);
}

bool Texture::Lock(void*& pixels, int& pitch) {
    // SDL does not promise that the old pixels can be read back from a locked texture, so the
    // writer has to fill all of it.
    return SDL_LockTexture(m_texture, nullptr, &pixels, &pitch) == 0;
}

void Texture::Unlock(bool opaque) {
    SDL_UnlockTexture(m_texture);
    m_opaque = opaque;
    // The region becomes the whole picture or nothing; no partly opaque inside is searched for.
    m_opaqueInside = opaque ? Region{0, 0, m_width, m_height} : Region{};
}

std::unique_ptr<Texture> Texture::FromImageBytes(SDL_Renderer* renderer, const void* data, std::size_t size,
                                                 std::string* error) {
    if (!data || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
        if (error) *error = "empty or oversized image data";
        return nullptr;
    }
    // The declared size decides before any pixel is decoded, and the picture is decoded as the
    // format its header names, never as another one the image library would guess.
    const auto picture = PictureSize::Check(static_cast<const std::uint8_t*>(data), size, error);
    if (!picture) return nullptr;
    if (picture->Kind == PictureSize::Format::Qoi)
        if (auto texture = FromQoi(renderer, static_cast<const std::uint8_t*>(data), size)) return texture;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* surface = rw ? IMG_LoadTyped_RW(rw, 1, picture->TypeName()) : nullptr;
    if (!surface) {
        if (error) *error = std::string("cannot decode the image: ") + IMG_GetError();
        return nullptr;
    }
    auto texture = FromSurface(renderer, surface, error);
    SDL_FreeSurface(surface);
    return texture;
}

} // namespace Engine::Render
