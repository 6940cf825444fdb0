// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/ScreenNote.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "Engine/Platform/FrameLoop.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text/FontLibrary.h"
#include "Engine/UI/UISystem.h"

namespace Engine::UI {

namespace {
// The notes that exist, so that each keeps off the others' plates (the UI runs on one thread).
std::vector<const ScreenNote*>& Notes() {
    static std::vector<const ScreenNote*> notes;
    return notes;
}
} // namespace

// Both callbacks capture this, so the note must stay alive at the same address for as long as the
// loop can run them.
ScreenNote::ScreenNote(Platform::FrameLoop& loop, float top) : m_top(top) {
    Notes().push_back(this);
    loop.AddStep(Platform::FramePhase::RenderOverlay, [this](Platform::FrameContext& ctx) {
        m_world = &ctx.world;
        Draw(ctx.renderer);
    });
    loop.AddDrawSignature([this](Platform::FrameContext&) {
        // Clearing the text makes the expiry count once: the serial changes when a note is shown
        // and once more when its time is up, and stays put in between.
        if (!m_text.empty() && SDL_GetTicks64() >= m_until) {
            m_text.clear();
            m_texture.reset();
            ++m_serial;
        }
        return m_serial;
    });
}

ScreenNote::~ScreenNote() {
    // Other notes read through these pointers while they draw, so a destroyed note must not stay
    // in the list.
    std::erase(Notes(), this);
}

void ScreenNote::Show(std::string text) {
    m_text = std::move(text);
    // The old text's texture is dropped here and the new one made in Draw, where there is a
    // renderer to make it with.
    m_texture.reset();
    m_until = SDL_GetTicks64() + ShownMs;
    ++m_serial;
}

void ScreenNote::Draw(Render::Renderer& renderer) {
    if (m_text.empty()) return;
    if (SDL_GetTicks64() >= m_until) return;
    const float scale = renderer.Canvas().Scale() > 0.0f ? renderer.Canvas().Scale() : 1.0f;
    if (!m_texture) {
        // The text is rasterised at the canvas scale and its size divided back below: at scale 1.5
        // a texture 300 pixels wide takes 200 canvas units.
        TTF_Font* font = Text::FontLibrary::Shared().Get(static_cast<int>(FontSize * scale));
        if (!font) return;
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, m_text.c_str(), SDL_Color{Ink.R8(), Ink.G8(), Ink.B8(), Ink.A8()});
        if (!surface) return;
        m_texture = Render::Texture::FromSurface(renderer.Sdl(), surface);
        SDL_FreeSurface(surface);
        // After a failure m_texture is still null, so the next draw tries again.
        if (!m_texture) return;
    }
    const float w = static_cast<float>(m_texture->Width()) / scale;
    const float h = static_cast<float>(m_texture->Height()) / scale;
    std::vector<Scene::Rect> others;
    for (const ScreenNote* note : Notes())
        if (note != this && SDL_GetTicks64() < note->m_until) {
            const Scene::Rect plate = note->ShownPlate();
            if (plate.w > 0.0f && plate.h > 0.0f) others.push_back(plate);
        }
    const float top = TopClearOf(
        m_top, w, h, m_world ? UISystem::Of(*m_world).PressableRects() : std::vector<Scene::Rect>{}, others);
    const Scene::Rect plate = PlateAt(top, w, h);
    m_plate = plate;
    renderer.FillRect(plate, Plate);
    renderer.DrawTexture(*m_texture, nullptr, {plate.x + 16.0f, top, w, h});
}

float ScreenNote::TopClearOf(float top, float w, float h, const std::vector<Scene::Rect>& pressable,
                             const std::vector<Scene::Rect>& notes) {
    // Any part of another note counts for more than every control together: a note that reads
    // through another is worse than one over a button (which still takes presses through it).
    constexpr float NoteWeight = 1280.0f * 720.0f;
    const auto covered = [&](float t) {
        const Scene::Rect plate = PlateAt(t, w, h);
        auto overlap = [&plate](const Scene::Rect& r) {
            // Plates that only touch give a width or height of zero and do not count as
            // overlapping.
            const float cw = std::min(plate.XMax(), r.XMax()) - std::max(plate.x, r.x);
            const float ch = std::min(plate.YMax(), r.YMax()) - std::max(plate.y, r.y);
            return cw > 0.0f && ch > 0.0f ? cw * ch : 0.0f;
        };
        float area = 0.0f;
        for (const Scene::Rect& r : pressable)
            area += overlap(r);
        for (const Scene::Rect& r : notes)
            if (const float a = overlap(r); a > 0.0f) area += NoteWeight + a;
        return area;
    };
    // A wanted height that covers nothing is returned as it is, without being held to the limits
    // below.
    float best = top, bestArea = covered(top);
    // Nearest heights first, so the note moves no further than it must.
    const float lowest = CanvasHeight - 8.0f - h;
    // From 100 the heights tried are 96, 104, 92, 108 and so on, until one covers nothing or both
    // directions have run out. If none is free, the least covered one wins.
    for (float d = 4.0f; bestArea > 0.0f && (top - d >= HighestTop || top + d <= lowest); d += 4.0f)
        for (float t : {top - d, top + d}) {
            if (t < HighestTop || t > lowest) continue;
            const float area = covered(t);
            // Strictly less, so among equally covered heights the one tried first stays: the
            // nearer, and of two equally near the upper.
            if (area < bestArea) {
                best = t;
                bestArea = area;
            }
        }
    return best;
}

} // namespace Engine::UI
