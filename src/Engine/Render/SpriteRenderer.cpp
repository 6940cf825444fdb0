// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Render/SpriteRenderer.h"

#include <cmath>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawSignature.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteSystem.h"
#include "Engine/Scene/JsonValues.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/Scene/World.h"

namespace Engine::Render {

// Draws one picture at its object's place in the world. OnEnable adds the component to the world's
// SpriteSystem and OnDisable takes it out. The texture comes either by path, looked up in the
// texture cache on the next Draw, or straight as a pointer; m_resolved tells that the lookup is
// done. Draw works out a canvas rectangle from size, scale, pivot and camera and passes it to the
// renderer, and AddToSignature feeds the fields behind that result to a signature. Setting a path
// that is already resolved changes nothing.
void SpriteRenderer::SetSprite(std::string path) {
    if (path == m_sprite && m_resolved) return;
    m_sprite = std::move(path);
    m_texture = nullptr;
    m_resolved = false;
}

void SpriteRenderer::SetTexture(Texture* texture) {
    // With no path, Draw has nothing to look up and keeps this pointer even when the cache's
    // generation changes. The texture is not owned and must live as long as it may be drawn.
    m_sprite.clear();
    m_texture = texture;
    m_resolved = true;
}

void SpriteRenderer::SetPixelsPerUnit(float ppu) {
    // Draw divides by this value, so zero, negative, infinite and NaN values leave the old one in
    // place.
    if (ppu > 0.0f && std::isfinite(ppu)) m_pixelsPerUnit = ppu;
}

void SpriteRenderer::OnEnable() {
    auto& system = GetWorld()->Extension<SpriteSystem>();
    m_sequence = system.NextSequence();
    system.Add(*this);
}

void SpriteRenderer::OnDisable() {
    GetWorld()->Extension<SpriteSystem>().Remove(*this);
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera, const Engine::Scene::Vector3* position) {
    auto& textures = renderer.Textures();
    // A new generation means that pointers from the cache are looked up again. A lookup that found
    // nothing counts as resolved too, so a missing picture is not asked for on every frame.
    if (!m_resolved || (!m_sprite.empty() && m_cacheGeneration != textures.Generation())) {
        m_texture = m_sprite.empty() ? nullptr : textures.Get(m_sprite);
        m_cacheGeneration = textures.Generation();
        m_resolved = true;
    }
    if (!m_texture || m_color.A8() == 0) return;
    const SDL_Rect src = m_source ? SDL_Rect{m_source->x, m_source->y, m_source->w, m_source->h}
                                  : SDL_Rect{0, 0, m_texture->Width(), m_texture->Height()};
    const Engine::Scene::Vector3 scale = Object()->LossyScale();
    // Without a set size the picture's pixels decide: 100 pixels at 50 per unit are 2 world units,
    // before the object's scale.
    const Vector2 world = m_size ? *m_size
                                 : Vector2{static_cast<float>(src.w) / m_pixelsPerUnit,
                                           static_cast<float>(src.h) / m_pixelsPerUnit};
    const float ppu = camera.PixelsPerUnit();
    const float w = world.x * scale.x * ppu;
    const float h = world.y * scale.y * ppu;
    // Screen (y up) to canvas (y down); a negative scale mirrors the picture.
    const Engine::Scene::Vector3 at = camera.WorldToScreenPoint(position ? *position : Object()->Position());
    const float canvasY = camera.ScreenSize().y - at.y;
    const float aw = std::fabs(w), ah = std::fabs(h);
    // With a negative width the pivot term moves the edge to the right side, so the full width is
    // taken off again. At x = 100 with pivot 0.25, width 40 covers 90 to 130 and width -40 covers
    // 70 to 110, its mirror image about the pivot.
    const float left = at.x - m_pivot.x * w - (w < 0 ? aw : 0.0f);
    // The pivot counts from the bottom while the canvas counts from the top, hence 1 - y: pivot 0
    // puts the bottom edge on the object.
    const float top = canvasY - (1.0f - m_pivot.y) * h - (h < 0 ? ah : 0.0f);
    const Vector2 screen = camera.ScreenSize();
    // Skips sprites wholly off the screen; one that just touches an edge is still drawn.
    if (left > screen.x || top > screen.y || left + aw < 0.0f || top + ah < 0.0f) return;
    // A negative scale and a flip flag cancel out, so the picture is mirrored when exactly one of
    // them is set.
    renderer.DrawTexture(*m_texture, m_source ? &src : nullptr, {left, top, aw, ah}, m_color,
                         m_flipX != (w < 0), m_flipY != (h < 0));
}

void SpriteRenderer::AddToSignature(DrawSignature& sig) const {
    // Whatever field Draw comes to depend on has to be added here as well, or a change to it
    // leaves the signature the same. The camera and Draw's position argument are not part of it.
    sig.Add(this).Add(m_texture).Add(m_resolved).Add(m_sortingOrder).Add(m_color).Add(m_pixelsPerUnit);
    // Whether the optional values are set goes in too, so that clearing one changes what is added.
    sig.Add(m_pivot).Add(m_flipX).Add(m_flipY).Add(m_source.has_value()).Add(m_size.has_value());
    if (m_source) sig.Add(*m_source);
    if (m_size) sig.Add(*m_size);
    for (char c : m_sprite)
        sig.Add(c);
    sig.Add(Object()->Position()).Add(Object()->LossyScale());
}

void SpriteRenderer::Load(const nlohmann::json& p, Engine::Scene::LoadContext& ctx) {
    // Loading stops at the first bad value, and what was read before it stays set. A missing
    // sprite, color, pivot, size or rect keeps its present value.
    if (auto it = p.find("sprite"); it != p.end()) {
        if (!it->is_string()) return ctx.Fail("\"sprite\" must be a path");
        SetSprite(it->get<std::string>());
    }
    if (!Scene::ReadInt(p, "sortingOrder", m_sortingOrder))
        return ctx.Fail("\"sortingOrder\" must be an int");
    if (auto it = p.find("color"); it != p.end() && !Scene::ReadColor(*it, m_color))
        return ctx.Fail("\"color\" must be [r, g, b(, a)] from 0 to 1");
    // Read into a copy, so that a rejected number does not reach the member; the negated
    // comparison turns NaN down as well.
    float ppu = m_pixelsPerUnit;
    if (!Scene::ReadFloat(p, "pixelsPerUnit", ppu) || !(ppu > 0.0f))
        return ctx.Fail("\"pixelsPerUnit\" must be positive");
    m_pixelsPerUnit = ppu;
    if (auto it = p.find("pivot"); it != p.end() && !Scene::ReadVector2(*it, m_pivot))
        return ctx.Fail("\"pivot\" must be [x, y]");
    if (auto it = p.find("size"); it != p.end()) {
        Vector2 size;
        if (!Scene::ReadVector2(*it, size)) return ctx.Fail("\"size\" must be [w, h]");
        m_size = size;
    }
    if (auto it = p.find("rect"); it != p.end()) {
        PixelRect r;
        const bool shape = it->is_object() && Scene::ReadInt(*it, "x", r.x) &&
                           Scene::ReadInt(*it, "y", r.y) && Scene::ReadInt(*it, "w", r.w) &&
                           Scene::ReadInt(*it, "h", r.h);
        // All four numbers are needed. An offset of zero is fine, a width or height of zero is
        // not, and m_source changes after the check has passed.
        if (!shape || r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0)
            return ctx.Fail("\"rect\" must be {\"x\", \"y\", \"w\", \"h\"} in picture pixels");
        m_source = r;
    }
    if (!Scene::ReadBool(p, "flipX", m_flipX) || !Scene::ReadBool(p, "flipY", m_flipY))
        return ctx.Fail("\"flipX\"/\"flipY\" must be true or false");
}

} // namespace Engine::Render
