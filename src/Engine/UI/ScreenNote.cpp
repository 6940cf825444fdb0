// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/ScreenNote.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "Engine/Platform/FrameLoop.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Text/FontLibrary.h"

namespace Engine::UI {

ScreenNote::ScreenNote(Platform::FrameLoop& loop, float top) : m_top(top) {
    loop.AddStep(Platform::FramePhase::RenderOverlay,
                 [this](Platform::FrameContext& ctx) { Draw(ctx.renderer); });
    loop.AddDrawSignature([this](Platform::FrameContext&) {
        if (!m_text.empty() && SDL_GetTicks64() >= m_until) {
            m_text.clear();
            m_texture.reset();
            ++m_serial;
        }
        return m_serial;
    });
}

ScreenNote::~ScreenNote() = default;

void ScreenNote::Show(std::string text) {
    m_text = std::move(text);
    m_texture.reset();
    m_until = SDL_GetTicks64() + ShownMs;
    ++m_serial;
}

void ScreenNote::Draw(Render::Renderer& renderer) {
    if (m_text.empty()) return;
    if (SDL_GetTicks64() >= m_until) return;
    const float scale = renderer.Canvas().Scale() > 0.0f ? renderer.Canvas().Scale() : 1.0f;
    if (!m_texture) {
        TTF_Font* font = Text::FontLibrary::Shared().Get(static_cast<int>(FontSize * scale));
        if (!font) return;
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, m_text.c_str(), SDL_Color{Ink.R8(), Ink.G8(), Ink.B8(), Ink.A8()});
        if (!surface) return;
        m_texture = Render::Texture::FromSurface(renderer.Sdl(), surface);
        SDL_FreeSurface(surface);
        if (!m_texture) return;
    }
    const float w = static_cast<float>(m_texture->Width()) / scale;
    const float h = static_cast<float>(m_texture->Height()) / scale;
    const float x = (1280.0f - w) / 2.0f;
    renderer.FillRect({x - 16.0f, m_top - 8.0f, w + 32.0f, h + 16.0f}, Plate);
    renderer.DrawTexture(*m_texture, nullptr, {x, m_top, w, h});
}

} // namespace Engine::UI
