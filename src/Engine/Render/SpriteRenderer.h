// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a picture (or a part of it) at its object's position through the main camera.
// Size in world units = picture pixels / PixelsPerUnit (default 100) x the object's scale, unless
// a world size is set; the pivot (0..1, from the bottom-left) is the point at the object's
// position. Sprites draw in ascending SortingOrder; equal orders draw farther (higher z) first,
// then in the order they were enabled.
#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Scene/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Rect.h"
#include "Engine/Scene/Vector.h"

namespace Engine::Render {

using Engine::Scene::Color;
using Engine::Scene::PixelRect;
using Engine::Scene::Vector2;
class Texture;
class Renderer;
class Camera;

class SpriteRenderer : public Engine::Scene::ComponentT<SpriteRenderer> {
  public:
    const std::string& Sprite() const { return m_sprite; }
    void SetSprite(std::string path);
    // Draw this texture instead of a path (e.g. one made in code); not owned.
    void SetTexture(Texture* texture);
    // The picture drawn (resolved at the first draw when set by path).
    Texture* CurrentTexture() const { return m_texture; }
    void SetSourceRect(std::optional<PixelRect> rect) { m_source = rect; }

    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    void SetPixelsPerUnit(float ppu);
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 p) { m_pivot = p; }
    void SetSize(std::optional<Vector2> worldSize) { m_size = worldSize; }
    void SetFlip(bool x, bool y) {
        m_flipX = x;
        m_flipY = y;
    }

    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;

    // Used by the sprite system.
    std::uint64_t Sequence() const { return m_sequence; }
    // `position`: the object's world position when the caller has it already (the system takes it
    // for sorting), so the parents' transforms are not walked twice a frame.
    void Draw(Renderer& renderer, const Camera& camera, const Engine::Scene::Vector3* position = nullptr);
    // Adds everything Draw depends on (see DrawSignature).
    void AddToSignature(class DrawSignature& signature) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::string m_sprite;
    Texture* m_texture = nullptr;
    bool m_resolved = false;
    std::uint64_t m_cacheGeneration = 0; // of the texture cache, when m_texture was looked up
    std::optional<PixelRect> m_source;
    std::optional<Vector2> m_size;
    int m_sortingOrder = 0;
    Color m_color = Color::White();
    float m_pixelsPerUnit = 100.0f;
    Vector2 m_pivot{0.5f, 0.5f};
    bool m_flipX = false;
    bool m_flipY = false;
    std::uint64_t m_sequence = 0;
};

} // namespace Engine::Render
