#include "Engine/Render/SpriteSystem.h"

#include <algorithm>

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

} // namespace Engine::Render
