#include "Engine/Render/SpriteSystem.h"

#include <algorithm>

#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawSignature.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"

namespace Engine::Render {

void SpriteSystem::Add(SpriteRenderer& sprite) {
    m_sprites.push_back(&sprite);
}

void SpriteSystem::Remove(SpriteRenderer& sprite) {
    std::erase(m_sprites, &sprite);
}

void SpriteSystem::Draw(Renderer& renderer, const Camera& camera) {
    m_order.clear();
    for (SpriteRenderer* s : m_sprites)
        m_order.push_back({s->SortingOrder(), s->Object()->Position().z, s->Sequence(), s});
    std::sort(m_order.begin(), m_order.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });
    for (const Entry& e : m_order)
        e.sprite->Draw(renderer, camera);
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
