// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live sprites of a world and their drawing. The sort works on a list kept between frames,
// so a steady scene draws without allocating, and starts from the last frame's order: a scene
// whose order did not change is only checked, not sorted again.
#include <cstdint>
#include <vector>

#include "Engine/Scene/Rect.h"
#include "Engine/Scene/Vector.h"

namespace Engine::Render {

class SpriteRenderer;
class Renderer;
class Camera;
class Letterbox;

class SpriteSystem {
  public:
    void Add(SpriteRenderer& sprite);
    void Remove(SpriteRenderer& sprite);
    std::size_t Count() const { return m_sprites.size(); }
    std::uint64_t NextSequence() { return ++m_sequence; }

    // Draws around what the renderer's cover source says will be covered (see Renderer::Cover).
    void Draw(Renderer& renderer, const Camera& camera);
    // What Draw would draw, as a number (see DrawSignature).
    std::uint64_t Signature(const Camera& camera) const;

    // The logical rectangles of the canvas left to draw around a cover (the whole canvas when the
    // cover leaves nothing wholly covered).
    static std::vector<Scene::Rect> AroundCover(const Scene::Rect& cover, const Letterbox& canvas);

  private:
    // Sort keys are taken once per sprite and frame, not in every comparison.
    struct Entry {
        int order;
        float z;
        std::uint64_t sequence;
        Scene::Vector3 position;
        SpriteRenderer* sprite;
    };
    std::vector<SpriteRenderer*> m_sprites;
    std::vector<Entry> m_order;
    bool m_membersChanged = true; // m_order no longer holds exactly the live sprites
    std::uint64_t m_sequence = 0;
};

} // namespace Engine::Render
