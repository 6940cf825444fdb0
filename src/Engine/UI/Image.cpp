// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Image.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Render/DrawLog.h"
#include "Engine/Render/DrawSignature.h"
#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/RenderTargets.h"
#include "Engine/UI/ScaledCopies.h"

namespace Engine::UI {
namespace {

// Larger copies would cost more memory than their scaling costs time.
constexpr int MaxCopyPixels = 2048 * 2048;

// Whether the texture pixels [x0, x1) x [y0, y1), at least one, all lie in `region` (x, y, w, h).
bool Within(const int* region, int x0, int y0, int x1, int y1) {
    return x0 < x1 && y0 < y1 && x0 >= region[0] && y0 >= region[1] && x1 <= region[0] + region[2] &&
           y1 <= region[1] + region[3];
}

} // namespace

void Image::SetSpriteName(std::string name) {
    m_spriteName = std::move(name);
    m_direct = false;
    m_resolvedFor = nullptr;
    m_sprite = {};
    m_covered = {};
}

void Image::SetSprite(const Sprite& sprite) {
    m_sprite = sprite;
    m_direct = true;
    m_covered = {};
}

void Image::SetBorder(int left, int top, int right, int bottom) {
    m_border[0] = left;
    m_border[1] = top;
    m_border[2] = right;
    m_border[3] = bottom;
    m_covered = {};
}

void Image::Resolve(SDL_Renderer* renderer) {
    if (m_direct || m_spriteName.empty() || !renderer) return;
    if (m_resolvedFor == renderer && m_resolvedGeneration == RenderTargets::Generation(renderer)) return;
    m_sprite = ResolveSprite(renderer, m_spriteName);
    std::copy(std::begin(m_border), std::end(m_border), std::begin(m_sprite.border));
    m_resolvedFor = renderer;
    m_resolvedGeneration = RenderTargets::Generation(renderer);
}

ScaledCopies* Image::SharedCopies() const {
    if (m_direct) return nullptr;
    Scene::World* world = GetWorld();
    return world ? &ScaledCopies::Of(*world) : nullptr;
}

void Image::OnDisable() {
    m_scaled.Release(SharedCopies());
}

void Image::Draw(DrawContext& ctx, const Rect& rect, float groupAlpha) {
    if (rect.w <= 0.0f || rect.h <= 0.0f) return;
    Resolve(ctx.renderer);
    const Color c = DrawColor(groupAlpha);
    m_covered = {};
    if (c.A8() == 0) return;
    if (!m_sprite) {
        // An opaque colour covers what is below exactly: no need to blend (a full-screen fill
        // costs several times more blended).
        SDL_SetRenderDrawBlendMode(ctx.renderer, c.A8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(ctx.renderer, c.R8(), c.G8(), c.B8(), c.A8());
        const SDL_FRect r = ctx.ToRenderer(rect);
        Render::RenderFillRect(ctx.renderer, r);
        return;
    }
    if (DrawScaledCopy(ctx, rect, c)) return;
    SDL_SetTextureColorMod(m_sprite.texture, c.R8(), c.G8(), c.B8());
    SDL_SetTextureAlphaMod(m_sprite.texture, c.A8());
    SDL_SetTextureBlendMode(m_sprite.texture,
                            m_sprite.opaque && c.A8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    DrawPicture(ctx, rect);
}

void Image::DrawPicture(DrawContext& ctx, const Rect& rect, unsigned pieces) {
    if (type == Type::Sliced) {
        DrawSliced(ctx, rect, pieces);
        return;
    }
    const SDL_Rect src{m_sprite.x, m_sprite.y, m_sprite.w, m_sprite.h};
    const SDL_FRect dst = ctx.ToRenderer(rect);
    Render::RenderCopy(ctx.renderer, m_sprite.texture, &src, &dst);
}

// A plain middle: the pixels of the copy whose corner is the pixel (x0, y0) that the middle piece
// covers whichever way the renderer rounds its edges (the software renderer cuts the corner and
// the size to whole pixels, a GL renderer covers the pixels whose centres lie inside); none (an
// empty area) when the picture has no plain middle. The bands around it are drawn whole, so a
// pixel that one renderer gives to the middle and another to a border lands in a band.
ScaledPicture::Plain Image::PlainFor(const DrawContext& ctx, const Rect& rect, int x0, int y0) const {
    ScaledPicture::Plain plain;
    if (type != Type::Sliced) return plain;
    const Grid g = GridFor(rect);
    if (!PlainMiddle(g)) return plain;
    const SDL_FRect m = ctx.ToRenderer({g.dx[1], g.dy[1], g.dx[2] - g.dx[1], g.dy[2] - g.dy[1]});
    auto inner = [](float at, float size, int corner) {
        const int first = static_cast<int>(std::ceil(at));
        const int end =
            std::min(static_cast<int>(std::floor(at + size)), static_cast<int>(at) + static_cast<int>(size));
        return std::pair{first - corner, std::max(0, end - first)};
    };
    const auto [x, w] = inner(m.x, m.w, x0);
    const auto [y, h] = inner(m.y, m.h, y0);
    plain.area = {x, y, w, h};
    std::copy_n(m_sprite.plainColour, 4, plain.colour.begin());
    if (Rect known; CoveredByPicture(rect, ctx.transform, known)) {
        const SDL_FRect k = ctx.ToRenderer(known);
        const int kx = static_cast<int>(std::ceil(k.x)), ky = static_cast<int>(std::ceil(k.y));
        plain.opaque = {kx - x0, ky - y0, static_cast<int>(std::floor(k.x + k.w)) - kx,
                        static_cast<int>(std::floor(k.y + k.h)) - ky};
    }
    return plain;
}

// The copy holds the picture untinted (its pieces copied as they are, without blending); the tint
// and blending are applied as it is drawn, as they would be to each piece. The copy's corner is
// the whole pixel SDL would start the picture at, so every piece lands on the same pixels.
bool Image::DrawScaledCopy(DrawContext& ctx, const Rect& rect, const Color& c) {
    const SDL_FRect dst = ctx.ToRenderer(rect);
    if (!(dst.x >= 0.0f && dst.y >= 0.0f && dst.x < 1e6f && dst.y < 1e6f)) return false;
    if (type == Type::Simple && static_cast<int>(dst.w) == m_sprite.w &&
        static_cast<int>(dst.h) == m_sprite.h)
        return false; // drawn pixel for pixel already
    const int x0 = static_cast<int>(dst.x), y0 = static_cast<int>(dst.y);
    const int w = static_cast<int>(std::ceil(dst.x + dst.w)) - x0;
    const int h = static_cast<int>(std::ceil(dst.y + dst.h)) - y0;
    if (w <= 0 || h <= 0 || w > MaxCopyPixels / h) return false;
    const ScaledPicture::Key key{m_sprite.texture,
                                 {m_sprite.x, m_sprite.y, m_sprite.w, m_sprite.h, m_sprite.border[0],
                                  m_sprite.border[1], m_sprite.border[2], m_sprite.border[3],
                                  static_cast<int>(type)},
                                 w,
                                 h};
    const ScaledPicture::Plain plain = PlainFor(ctx, rect, x0, y0);
    const ScaledPicture::Copy* copy = m_scaled.Get(
        ctx.renderer, key,
        [&](int px, int py, unsigned pieces) {
            SDL_SetTextureBlendMode(m_sprite.texture, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(m_sprite.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(m_sprite.texture, 255);
            DrawContext local = ctx;
            local.origin = {ctx.origin.x - static_cast<float>(x0 + px),
                            ctx.origin.y - static_cast<float>(y0 + py)};
            DrawPicture(local, rect, pieces);
        },
        SharedCopies(), plain.area.Empty() ? nullptr : &plain);
    if (!copy) return false;
    const ScaledPicture::Area& in = copy->inside;
    if (c.A8() != 255 || in.Empty()) {
        copy->SetMods(c.R8(), c.G8(), c.B8(), c.A8(), true);
        copy->CopyPart(0, 0, w, h, x0, y0);
        return true;
    }
    // Shown at full opacity, the opaque inside covers what is under it whatever the blend: it is
    // copied as is, and only the borders around it (none for an opaque copy) are blended.
    auto piece = [&](int px, int py, int pw, int ph) { copy->CopyPart(px, py, pw, ph, x0 + px, y0 + py); };
    copy->SetMods(c.R8(), c.G8(), c.B8(), c.A8(), false);
    piece(in.x, in.y, in.w, in.h);
    const float t = ctx.transform;
    m_covered = {true,
                 rect,
                 t,
                 m_sprite.texture,
                 type,
                 Rect{(static_cast<float>(x0 + in.x) - ctx.origin.x) / t,
                      (static_cast<float>(y0 + in.y) - ctx.origin.y) / t, static_cast<float>(in.w) / t,
                      static_cast<float>(in.h) / t},
                 ctx.renderer,
                 key};
    copy->SetMods(c.R8(), c.G8(), c.B8(), c.A8(), true);
    piece(0, 0, w, in.y);
    piece(0, in.y + in.h, w, h - in.y - in.h);
    piece(0, in.y, in.x, in.h);
    piece(in.x + in.w, in.y, w - in.x - in.w, in.h);
    return true;
}

// Nine pieces: the borders keep their size (shrunk evenly when the rectangle is smaller than
// both borders together), the middle row and column stretch.
Image::Grid Image::GridFor(const Rect& rect) const {
    const Sprite& s = m_sprite;
    const int l = std::clamp(s.border[0], 0, s.w), t = std::clamp(s.border[1], 0, s.h);
    const int r = std::clamp(s.border[2], 0, s.w - l), b = std::clamp(s.border[3], 0, s.h - t);
    const float fx = (l + r) > rect.w && (l + r) > 0 ? rect.w / static_cast<float>(l + r) : 1.0f;
    const float fy = (t + b) > rect.h && (t + b) > 0 ? rect.h / static_cast<float>(t + b) : 1.0f;
    return {{s.x, s.x + l, s.x + s.w - r, s.x + s.w},
            {s.y, s.y + t, s.y + s.h - b, s.y + s.h},
            {rect.x, rect.x + l * fx, rect.XMax() - r * fx, rect.XMax()},
            {rect.y, rect.y + t * fy, rect.YMax() - b * fy, rect.YMax()}};
}

void Image::DrawSliced(DrawContext& ctx, const Rect& rect, unsigned pieces) {
    const Sprite& s = m_sprite;
    const Grid g = GridFor(rect);
    const int* sx = g.sx;
    const int* sy = g.sy;
    const float* dx = g.dx;
    const float* dy = g.dy;
    const bool plain = PlainMiddle(g);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (!(pieces >> (row * 3 + col) & 1u)) continue;
            const SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_FRect dst =
                ctx.ToRenderer({dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]});
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
            if (plain && row == 1 && col == 1)
                FillPlain(ctx.renderer, dst);
            else
                Render::RenderCopy(ctx.renderer, s.texture, &src, &dst);
        }
}

// The middle piece of a nine-slice lies in the picture's plain inside: stretched, it is its one
// colour whatever the scaling.
bool Image::PlainMiddle(const Grid& g) const {
    return Within(m_sprite.plainInside, g.sx[1], g.sy[1], g.sx[2], g.sy[2]);
}

// Filled as the picture would be drawn there: its colour under the texture's tint and blending,
// modulated as SDL modulates a copied pixel. A fill costs a small part of what scaling a
// window-sized middle costs.
void Image::FillPlain(SDL_Renderer* renderer, const SDL_FRect& dst) const {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(m_sprite.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(m_sprite.texture, &a);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(m_sprite.texture, &blend);
    const unsigned char* c = m_sprite.plainColour;
    auto mod = [](unsigned char v, Uint8 m) { return static_cast<Uint8>(v * m / 255); };
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderDrawColor(renderer, mod(c[0], r), mod(c[1], g), mod(c[2], b), mod(c[3], a));
    Render::RenderFillRect(renderer, dst);
}

bool Image::OpaqueArea(const Rect& rect, float groupAlpha, float scale, Rect& area) const {
    if (DrawColor(groupAlpha).A8() != 255) return false;
    if (!m_sprite && (m_direct || m_spriteName.empty())) {
        area = rect;
        return true;
    }
    return CoveredFromCopy(rect, scale, area) || CoveredByPicture(rect, scale, area);
}

bool Image::CoveredFromCopy(const Rect& rect, float scale, Rect& area) const {
    if (!m_covered.valid || !(m_covered.rect == rect) || m_covered.scale != scale ||
        m_covered.texture != m_sprite.texture || m_covered.type != type)
        return false;
    // Shown again (its form reopened), the image draws from the kept copy it covered with before.
    if (!m_scaled.Held()) {
        ScaledCopies* shared = SharedCopies();
        const auto kept = shared ? shared->Find(m_covered.renderer, m_covered.key) : nullptr;
        if (!kept || !kept->Complete()) return false;
    }
    area = m_covered.inside;
    return true;
}

// Before any copy is made (a screen's first frames), what the picture's own opaque inside
// covers. A nine-slice draws each source column and row of pixels at one place, its borders at
// their size (or shrunk evenly) and the middle stretched, so the opaque inside, when it holds the
// middle piece, is drawn over the rectangle its edges map to, rim and all: a window whose picture
// is opaque to its edge covers all of it. A simple picture covers when it is opaque whole. The
// renderer's rounding may move an edge by a source pixel (at most a canvas unit in the borders)
// or a device pixel: that much is given up on every side.
bool Image::CoveredByPicture(const Rect& rect, float scale, Rect& area) const {
    if (!m_sprite ||
        (!m_direct && (!m_resolvedFor || m_resolvedGeneration != RenderTargets::Generation(m_resolvedFor))))
        return false;
    const Sprite& s = m_sprite;
    const int* in = s.opaqueInside;
    // The opaque inside within the sprite's region.
    const int ix0 = std::max(in[0], s.x), iy0 = std::max(in[1], s.y);
    const int ix1 = std::min(in[0] + in[2], s.x + s.w), iy1 = std::min(in[1] + in[3], s.y + s.h);
    const int inside[4] = {ix0, iy0, ix1 - ix0, iy1 - iy0};
    const float device = scale > 0.0f ? 1.0f / scale : 1.0f;
    Rect opaque = rect;
    float margin = device;
    if (type == Type::Sliced) {
        const Grid g = GridFor(rect);
        if (!Within(inside, g.sx[1], g.sy[1], g.sx[2], g.sy[2])) return false;
        // Source x (within the border columns, which keep their size or shrink) to canvas x.
        auto map = [](const int* src, const float* dst, int v) {
            const int piece = v <= src[1] ? 0 : 2;
            const int span = src[piece + 1] - src[piece];
            if (span <= 0) return dst[piece];
            return dst[piece] + (dst[piece + 1] - dst[piece]) * static_cast<float>(v - src[piece]) /
                                    static_cast<float>(span);
        };
        const float x0 = map(g.sx, g.dx, ix0), x1 = map(g.sx, g.dx, ix1);
        const float y0 = map(g.sy, g.dy, iy0), y1 = map(g.sy, g.dy, iy1);
        opaque = {x0, y0, x1 - x0, y1 - y0};
        margin = std::max(device, 1.0f);
    } else if (!Within(inside, s.x, s.y, s.x + s.w, s.y + s.h)) {
        return false;
    }
    opaque = {opaque.x + margin, opaque.y + margin, opaque.w - 2 * margin, opaque.h - 2 * margin};
    if (opaque.w <= 0.0f || opaque.h <= 0.0f) return false;
    area = opaque;
    return true;
}

void Image::AddToSignature(Render::DrawSignature& signature) const {
    Graphic::AddToSignature(signature);
    signature.Add(type)
        .Add(m_direct)
        .Add(m_resolvedFor)
        .Add(m_sprite.texture)
        .Add(m_sprite.x)
        .Add(m_sprite.y);
    signature.Add(m_sprite.w).Add(m_sprite.h).Add(m_sprite.border).Add(m_border);
    for (char c : m_spriteName)
        signature.Add(c);
}

void Image::Load(const nlohmann::json& properties, Scene::LoadContext& ctx) {
    PropertyReader r(properties, ctx, "Image");
    if (!r.OnlyKeys({"color", "raycastTarget", "sprite", "type", "border"})) return;
    LoadGraphic(r);
    std::string name;
    r.Read("sprite", name);
    if (!name.empty()) SetSpriteName(name);
    std::string t = "Simple";
    r.Read("type", t);
    if (t == "Sliced")
        type = Type::Sliced;
    else if (t != "Simple")
        r.Fail("type must be Simple or Sliced");
    float border[4] = {0, 0, 0, 0}; // left, right, top, bottom as padding reads it
    r.ReadPadding("border", border);
    SetBorder(static_cast<int>(border[0]), static_cast<int>(border[2]), static_cast<int>(border[1]),
              static_cast<int>(border[3]));
}

} // namespace Engine::UI
