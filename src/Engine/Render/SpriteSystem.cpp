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
    m_order.assign(m_sprites.begin(), m_sprites.end());
    std::sort(m_order.begin(), m_order.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        const float za = a->Object()->Position().z;
        const float zb = b->Object()->Position().z;
        if (za != zb) return za > zb;
        return a->Sequence() < b->Sequence();
    });
    for (SpriteRenderer* s : m_order)
        s->Draw(renderer, camera);
}

} // namespace Engine::Render
