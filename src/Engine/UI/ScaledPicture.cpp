#include "Engine/UI/ScaledPicture.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

#include "Engine/UI/RenderTargets.h"
#include "Engine/UI/ScaledCopies.h"

namespace Engine::UI {
namespace {

std::uint64_t g_made = 0;

bool OpaquePixel(Uint32 p) {
    return (p >> 24) == 0xff;
}

const ScaledPicture::Area kNoArea;

// What is opaque in the copy now drawn on the renderer's target: whether all of it, and the
// opaque rectangle around the centre (the opaque run of the centre row, grown up and down while
// whole rows of that run stay opaque). A nine-slice panel's translucency lies in its borders, so
// that is the panel less its borders (or more of it). The pixels are read back a strip at a time
// into one buffer kept for the next copy: a window-sized copy would otherwise fault in megabytes
// of fresh memory each time. Nothing counts as opaque when the pixels cannot be read back.
struct Opacity {
    bool all = false;
    ScaledPicture::Area inside;
};

Opacity ReadOpacity(SDL_Renderer* renderer, int w, int h) {
    static std::vector<Uint32> buffer;
    const int stripRows = std::clamp((1 << 16) / w, 1, h);
    buffer.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(stripRows));
    auto read = [&](int y, int rows) {
        const SDL_Rect r{0, y, w, rows};
        return SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, buffer.data(), w * 4) == 0;
    };
    const int cx = w / 2, cy = h / 2;
    if (!read(cy, 1)) return {};
    int x0 = cx, x1 = cx + 1;
    const bool centreOpaque = OpaquePixel(buffer[static_cast<std::size_t>(cx)]);
    if (centreOpaque) {
        while (x0 > 0 && OpaquePixel(buffer[static_cast<std::size_t>(x0 - 1)]))
            --x0;
        while (x1 < w && OpaquePixel(buffer[static_cast<std::size_t>(x1)]))
            ++x1;
    }
    bool all = centreOpaque;
    std::vector<char> runOpaque(static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h && (all || centreOpaque); y += stripRows) {
        const int rows = std::min(stripRows, h - y);
        if (!read(y, rows)) return {};
        for (int row = 0; row < rows; ++row) {
            const Uint32* line = buffer.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(w);
            const bool run = std::all_of(line + x0, line + x1, OpaquePixel);
            runOpaque[static_cast<std::size_t>(y + row)] = run;
            all = all && run && std::all_of(line, line + x0, OpaquePixel) &&
                  std::all_of(line + x1, line + w, OpaquePixel);
        }
    }
    Opacity result;
    result.all = all;
    if (all) {
        result.inside = {0, 0, w, h};
    } else if (centreOpaque) {
        int y0 = cy, y1 = cy + 1;
        while (y0 > 0 && runOpaque[static_cast<std::size_t>(y0 - 1)])
            --y0;
        while (y1 < h && runOpaque[static_cast<std::size_t>(y1)])
            ++y1;
        result.inside = {x0, y0, x1 - x0, y1 - y0};
    }
    return result;
}

} // namespace

ScaledPicture::Copy::Copy(SDL_Renderer* r, const Key& k)
    : renderer(r), generation(RenderTargets::Generation(r)), key(k) {}

bool ScaledPicture::Copy::Live() const {
    return RenderTargets::Generation(renderer) == generation;
}

ScaledPicture::Copy::~Copy() {
    if (m_texture && Live()) SDL_DestroyTexture(m_texture);
}

std::size_t ScaledPicture::Copy::StepPixels() const {
    return static_cast<std::size_t>(key.w) * static_cast<std::size_t>(key.h);
}

std::size_t ScaledPicture::Copy::Continue(const Paint& paint, std::size_t pixels) {
    std::size_t done = 0;
    while ((m_step == Step::Texture || m_step == Step::Picture) && (done == 0 || done < pixels)) {
        const bool ok = m_step == Step::Texture ? MakeTexture() : DrawPicture(paint);
        done += StepPixels();
        if (!ok) m_step = Step::Failed;
    }
    return done;
}

bool ScaledPicture::Copy::MakeTexture() {
    m_texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
    if (!m_texture) return false;
    SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
    m_step = Step::Picture;
    return true;
}

bool ScaledPicture::Copy::DrawPicture(const Paint& paint) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, m_texture) != 0) return false;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    paint();
    const Opacity opacity = ReadOpacity(renderer, key.w, key.h);
    SDL_SetRenderTarget(renderer, previous);
    opaque = opacity.all;
    inside = opacity.inside;
    m_step = Step::Done;
    ++g_made;
    return true;
}

void ScaledPicture::Copy::SetMods(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                                  bool blend) const {
    SDL_SetTextureColorMod(m_texture, r, g, b);
    SDL_SetTextureAlphaMod(m_texture, a);
    SDL_SetTextureBlendMode(m_texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void ScaledPicture::Copy::CopyPart(int x, int y, int w, int h, int dx, int dy) const {
    if (w <= 0 || h <= 0) return;
    const SDL_Rect src{x, y, w, h};
    const SDL_Rect dst{dx, dy, w, h};
    SDL_RenderCopy(renderer, m_texture, &src, &dst);
}

std::uint64_t ScaledPicture::MadeCount() {
    return g_made;
}

const ScaledPicture::Area& ScaledPicture::OpaqueInside() const {
    return Held() ? m_copy->inside : kNoArea;
}

void ScaledPicture::Release(ScaledCopies* shared) {
    if (m_copy && shared) shared->Keep(m_copy);
    m_copy.reset();
}

const ScaledPicture::Copy* ScaledPicture::Get(SDL_Renderer* renderer, const Key& key, const Paint& paint,
                                              ScaledCopies* shared) {
    const bool mine = m_copy && m_copy->renderer == renderer && m_copy->key == key && m_copy->Live();
    if (!mine) {
        std::shared_ptr<Copy> found = shared ? shared->Find(renderer, key) : nullptr;
        const bool askedBefore = m_lastAsked == key;
        m_lastAsked = key;
        if (!found && !askedBefore) return nullptr;
        Release(shared);
        m_copy = found ? std::move(found) : std::make_shared<Copy>(renderer, key);
        if (shared && !found) shared->Add(m_copy);
    }
    if (m_copy->Complete()) return m_copy.get();
    if (m_copy->Failed()) return nullptr;
    const std::size_t allowed =
        shared ? shared->PixelsLeftThisFrame() : std::numeric_limits<std::size_t>::max();
    if (allowed == 0) return nullptr;
    const std::size_t done = m_copy->Continue(paint, allowed);
    if (shared) shared->Spend(done);
    return m_copy->Complete() ? m_copy.get() : nullptr;
}

} // namespace Engine::UI
