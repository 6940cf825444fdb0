// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Render/SpriteSystem.h"

#include <algorithm>

#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawSignature.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"

namespace Engine::Render {

void SpriteSystem::Add(SpriteRenderer& sprite) {
    m_sprites.push_back(&sprite);
    m_membersChanged = true;
}

void SpriteSystem::Remove(SpriteRenderer& sprite) {
    std::erase(m_sprites, &sprite);
    m_membersChanged = true;
}

void SpriteSystem::Draw(Renderer& renderer, const Camera& camera) {
    if (m_membersChanged) {
        m_order.clear();
        for (SpriteRenderer* s : m_sprites)
            m_order.push_back({0, 0.0f, 0, {}, s});
        m_membersChanged = false;
    }
    for (Entry& e : m_order) {
        const Scene::Vector3 at = e.sprite->Object()->Position();
        e = {e.sprite->SortingOrder(), at.z, e.sprite->Sequence(), at, e.sprite};
    }
    const auto before = [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    };
    if (!std::is_sorted(m_order.begin(), m_order.end(), before))
        std::sort(m_order.begin(), m_order.end(), before);
    Rect cover;
    if (!renderer.Cover(cover)) {
        for (const Entry& e : m_order)
            e.sprite->Draw(renderer, camera, &e.position);
        return;
    }
    // Around the cover in up to four bands; each band draws every sprite, clipped to it.
    for (const Rect& band : AroundCover(cover, renderer.Canvas())) {
        renderer.SetClip(&band);
        for (const Entry& e : m_order)
            e.sprite->Draw(renderer, camera, &e.position);
    }
    renderer.SetClip(nullptr);
}

// The canvas less the cover, shrunk by two output pixels on every side first: the cover's own
// pixels round outwards, the bands' clips to the nearest pixel, so no uncovered pixel is missed.
std::vector<Rect> SpriteSystem::AroundCover(const Rect& cover, const Letterbox& canvas) {
    const float w = static_cast<float>(canvas.LogicalWidth()), h = static_cast<float>(canvas.LogicalHeight());
    const float margin = 2.0f / std::min(1.0f, std::max(0.01f, canvas.Scale()));
    const float x0 = std::clamp(cover.x + margin, 0.0f, w),
                x1 = std::clamp(cover.x + cover.w - margin, 0.0f, w);
    const float y0 = std::clamp(cover.y + margin, 0.0f, h),
                y1 = std::clamp(cover.y + cover.h - margin, 0.0f, h);
    if (x1 <= x0 || y1 <= y0) return {{0.0f, 0.0f, w, h}};
    std::vector<Rect> bands;
    for (const Rect& b : {Rect{0.0f, 0.0f, w, y0}, Rect{0.0f, y1, w, h - y1}, Rect{0.0f, y0, x0, y1 - y0},
                          Rect{x1, y0, w - x1, y1 - y0}})
        if (b.w > 0.0f && b.h > 0.0f) bands.push_back(b);
    return bands;
}

// The sprites in the order they were enabled: the drawing order follows from their keys, which
// are part of each sprite's share.
std::uint64_t SpriteSystem::Signature(const Camera& camera) const {
    DrawSignature sig;
    sig.Add(camera.Object()->Position()).Add(camera.PixelsPerUnit()).Add(camera.Background());
    sig.Add(camera.ScreenSize()).Add(m_sprites.size());
    for (const SpriteRenderer* s : m_sprites)
        s->AddToSignature(sig);
    return sig.Value();
}

} // namespace Engine::Render
