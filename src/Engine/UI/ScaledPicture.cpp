// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/ScaledPicture.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

#include "Engine/Render/DrawLog.h"
#include "Engine/UI/RenderTargets.h"
#include "Engine/UI/ScaledCopies.h"

namespace Engine::UI {
namespace {

std::uint64_t g_made = 0;

bool OpaquePixel(Uint32 p) {
    return (p >> 24) == 0xff;
}

// Which pixels of the renderer's target (w x h) are opaque, one byte each; none when they cannot be read.
std::vector<char> ReadOpaqueMask(SDL_Renderer* renderer, int w, int h) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0)
        return {};
    std::vector<char> mask(pixels.size());
    std::transform(pixels.begin(), pixels.end(), mask.begin(),
                   [](Uint32 p) { return OpaquePixel(p) ? 1 : 0; });
    return mask;
}

// The opaque rectangle around the centre of the copy now drawn on the renderer's target: the
// opaque run of the centre row, grown up and down while whole rows of that run stay opaque (all
// of the copy when every pixel is). A nine-slice panel's translucency lies in its borders, so
// that is the panel less its borders (or more of it). The pixels are read back a strip at a time
// into one buffer kept for the next copy: a window-sized copy would otherwise fault in megabytes
// of fresh memory each time. Nothing counts as opaque when the pixels cannot be read back.
ScaledPicture::Area ReadOpaqueInside(SDL_Renderer* renderer, int w, int h) {
    static std::vector<Uint32> buffer;
    const int stripRows = std::clamp((1 << 16) / w, 1, h);
    buffer.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(stripRows));
    auto read = [&](int y, int rows) {
        const SDL_Rect r{0, y, w, rows};
        return SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, buffer.data(), w * 4) == 0;
    };
    const int cx = w / 2, cy = h / 2;
    if (!read(cy, 1) || !OpaquePixel(buffer[static_cast<std::size_t>(cx)])) return {};
    int x0 = cx, x1 = cx + 1;
    while (x0 > 0 && OpaquePixel(buffer[static_cast<std::size_t>(x0 - 1)]))
        --x0;
    while (x1 < w && OpaquePixel(buffer[static_cast<std::size_t>(x1)]))
        ++x1;
    std::vector<char> runOpaque(static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; y += stripRows) {
        const int rows = std::min(stripRows, h - y);
        if (!read(y, rows)) return {};
        for (int row = 0; row < rows; ++row) {
            const Uint32* line = buffer.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(w);
            runOpaque[static_cast<std::size_t>(y + row)] = std::all_of(line + x0, line + x1, OpaquePixel);
        }
    }
    int y0 = cy, y1 = cy + 1;
    while (y0 > 0 && runOpaque[static_cast<std::size_t>(y0 - 1)])
        --y0;
    while (y1 < h && runOpaque[static_cast<std::size_t>(y1)])
        ++y1;
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

ScaledPicture::Copy::Copy(SDL_Renderer* r, const Key& k, const Plain* plain)
    : renderer(r), generation(RenderTargets::Generation(r)), key(k) {
    const Area whole{0, 0, key.w, key.h};
    if (!plain || plain->area.Empty()) {
        m_parts.push_back({whole, AllPieces, nullptr, {}});
        return;
    }
    m_plain = true;
    m_plainMiddle = *plain;
    // The top row of pieces, the bottom row, and the left and right pieces of the middle row.
    const Area& m = plain->area;
    const Part bands[] = {{{0, 0, key.w, m.y}, 0x007, nullptr, {}},
                          {{0, m.y + m.h, key.w, key.h - m.y - m.h}, 0x1c0, nullptr, {}},
                          {{0, m.y, m.x, m.h}, 0x008, nullptr, {}},
                          {{m.x + m.w, m.y, key.w - m.x - m.w, m.h}, 0x020, nullptr, {}}};
    for (const Part& band : bands)
        if (!band.area.Empty()) m_parts.push_back(band);
    const Area& o = plain->opaque;
    if (!o.Empty() && o.x <= m.x && o.y <= m.y && o.x + o.w >= m.x + m.w && o.y + o.h >= m.y + m.h) {
        inside = o;
        m_knownInside = true;
    } else if (plain->colour[3] == 255) {
        // Only the middle is known opaque: the bands are a window's rim, mostly see-through.
        inside = m;
    }
}

bool ScaledPicture::Copy::Live() const {
    return RenderTargets::Generation(renderer) == generation;
}

ScaledPicture::Copy::~Copy() {
    if (!Live()) return;
    for (const Part& part : m_parts)
        if (part.texture) SDL_DestroyTexture(part.texture);
}

std::size_t ScaledPicture::Copy::Continue(const Paint& paint, std::size_t pixels, bool firstOfFrame) {
    std::size_t done = 0;
    while (!m_failed && !Complete()) {
        Part& part = m_parts[m_next / 2];
        const std::size_t step =
            static_cast<std::size_t>(part.area.w) * static_cast<std::size_t>(part.area.h);
        if (done + step > pixels && !(firstOfFrame && done == 0)) break;
        const bool ok = m_next % 2 == 0 ? MakeTexture(part) : DrawPicture(part, paint);
        done += step;
        if (!ok) {
            m_failed = true;
            break;
        }
        if (++m_next == 2 * m_parts.size()) {
            if (m_plain && !inside.Empty() && !m_knownInside) GrowInside();
            ++g_made;
        }
    }
    return done;
}

bool ScaledPicture::Copy::MakeTexture(Part& part) {
    part.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     part.area.w, part.area.h);
    if (!part.texture) return false;
    SDL_SetTextureBlendMode(part.texture, SDL_BLENDMODE_BLEND);
    if (Render::DrawLog::Naming())
        Render::DrawLog::Name(part.texture, Render::DrawLog::NameOf(key.source) + " made " +
                                                std::to_string(key.w) + "x" + std::to_string(key.h));
    return true;
}

bool ScaledPicture::Copy::DrawPicture(Part& part, const Paint& paint) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, part.texture) != 0) return false;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // A band is the whole picture seen through the band, not only its own pieces: where the
    // renderer rounds a piece's edge past the band's, the neighbouring piece still fills the pixel
    // (a band left see-through there shows as a seam across a window).
    paint(part.area.x, part.area.y, m_plain ? AllPieces : part.pieces);
    if (!m_plain)
        inside = ReadOpaqueInside(renderer, key.w, key.h);
    else if (m_plainMiddle.colour[3] == 255 && !m_knownInside)
        part.opaque = ReadOpaqueMask(renderer, part.area.w, part.area.h);
    SDL_SetRenderTarget(renderer, previous);
    return true;
}

// Left and right the middle rows lie in the side bands, above and below in the top and bottom
// bands, so each test reads one band's pixels directly.
void ScaledPicture::Copy::GrowInside() {
    auto band = [&](unsigned pieces) -> const Part* {
        for (const Part& part : m_parts)
            if (part.pieces == pieces && !part.opaque.empty()) return &part;
        return nullptr;
    };
    auto opaqueIn = [](const Part* part, int x, int y) {
        const Area& a = part->area;
        return part->opaque[static_cast<std::size_t>(y - a.y) * static_cast<std::size_t>(a.w) +
                            static_cast<std::size_t>(x - a.x)] != 0;
    };
    int x0 = inside.x, y0 = inside.y, x1 = inside.x + inside.w, y1 = inside.y + inside.h;
    auto column = [&](const Part* side, int x) {
        for (int y = y0; y < y1; ++y)
            if (!opaqueIn(side, x, y)) return false;
        return true;
    };
    auto row = [&](const Part* edge, int y) {
        for (int x = x0; x < x1; ++x)
            if (!opaqueIn(edge, x, y)) return false;
        return true;
    };
    // A column or row between the pieces has nothing drawn on it: growing stops there.
    if (const Part* left = band(0x008); left && left->area.x + left->area.w == x0)
        while (x0 > left->area.x && column(left, x0 - 1))
            --x0;
    if (const Part* right = band(0x020); right && right->area.x == x1)
        while (x1 < right->area.x + right->area.w && column(right, x1))
            ++x1;
    if (const Part* top = band(0x007); top && top->area.y + top->area.h == y0)
        while (y0 > top->area.y && row(top, y0 - 1))
            --y0;
    if (const Part* bottom = band(0x1c0); bottom && bottom->area.y == y1)
        while (y1 < bottom->area.y + bottom->area.h && row(bottom, y1))
            ++y1;
    inside = {x0, y0, x1 - x0, y1 - y0};
    for (Part& part : m_parts)
        part.opaque = {};
}

void ScaledPicture::Copy::SetMods(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                                  bool blend) const {
    m_mods = {r, g, b, a};
    m_blend = blend;
    for (const Part& part : m_parts) {
        SDL_SetTextureColorMod(part.texture, r, g, b);
        SDL_SetTextureAlphaMod(part.texture, a);
        SDL_SetTextureBlendMode(part.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
}

// The middle is filled as the picture's copy would be drawn there: its colour under the tint,
// modulated as SDL modulates a copied pixel.
void ScaledPicture::Copy::CopyPart(int x, int y, int w, int h, int dx, int dy) const {
    if (w <= 0 || h <= 0) return;
    auto overlap = [&](const Area& a, SDL_Rect& src, SDL_Rect& dst) {
        const int x0 = std::max(x, a.x), y0 = std::max(y, a.y);
        const int x1 = std::min(x + w, a.x + a.w), y1 = std::min(y + h, a.y + a.h);
        if (x0 >= x1 || y0 >= y1) return false;
        src = {x0 - a.x, y0 - a.y, x1 - x0, y1 - y0};
        dst = {dx + (x0 - x), dy + (y0 - y), x1 - x0, y1 - y0};
        return true;
    };
    SDL_Rect src, dst;
    for (const Part& part : m_parts)
        if (overlap(part.area, src, dst)) Render::RenderCopy(renderer, part.texture, &src, &dst);
    if (m_plain && overlap(m_plainMiddle.area, src, dst)) {
        auto mod = [](std::uint8_t v, std::uint8_t m) { return static_cast<Uint8>(v * m / 255); };
        const auto& c = m_plainMiddle.colour;
        SDL_SetRenderDrawBlendMode(renderer, m_blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, mod(c[0], m_mods[0]), mod(c[1], m_mods[1]), mod(c[2], m_mods[2]),
                               mod(c[3], m_mods[3]));
        Render::RenderFillRect(renderer, dst);
    }
}

std::uint64_t ScaledPicture::MadeCount() {
    return g_made;
}

// A picture drawn at a size only once (a bar while it runs) is not copied. A copy of a window's
// size, shared, waits until the window has been drawn for a while: it saves little on each frame
// (its middle is mostly filled either way), and the first frames of a screen are its busiest,
// making the rows' cards and buttons every row draws from.
int ScaledPicture::FramesBeforeCopying(const Key& key, bool shared) {
    const std::size_t pixels = static_cast<std::size_t>(key.w) * static_cast<std::size_t>(key.h);
    return shared && pixels >= LargeCopyPixels ? LargeCopyWait : 2;
}

void ScaledPicture::Release(ScaledCopies* shared) {
    if (m_copy && shared) shared->Keep(m_copy);
    m_copy.reset();
}

const ScaledPicture::Copy* ScaledPicture::Get(SDL_Renderer* renderer, const Key& key, const Paint& paint,
                                              ScaledCopies* shared, const Plain* plain) {
    const bool mine = m_copy && m_copy->renderer == renderer && m_copy->key == key && m_copy->Live();
    if (!mine) {
        std::shared_ptr<Copy> found = shared ? shared->Find(renderer, key) : nullptr;
        m_askedInARow = m_lastAsked == key ? m_askedInARow + 1 : 1;
        m_lastAsked = key;
        if (!found && m_askedInARow < FramesBeforeCopying(key, shared != nullptr)) return nullptr;
        Release(shared);
        m_copy = found ? std::move(found) : std::make_shared<Copy>(renderer, key, plain);
        if (shared && !found) shared->Add(m_copy);
    }
    if (m_copy->Complete()) return m_copy.get();
    if (m_copy->Failed()) return nullptr;
    const std::size_t allowed =
        shared ? shared->PixelsLeftThisFrame() : std::numeric_limits<std::size_t>::max();
    if (allowed == 0) return nullptr;
    const bool firstOfFrame = !shared || allowed == ScaledCopies::FramePixelBudget;
    const std::size_t done = m_copy->Continue(paint, allowed, firstOfFrame);
    if (shared) shared->Spend(done);
    return m_copy->Complete() ? m_copy.get() : nullptr;
}

} // namespace Engine::UI
