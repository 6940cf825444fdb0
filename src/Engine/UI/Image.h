// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A coloured rectangle, or a sprite tinted by the colour, drawn simply stretched or as a
// nine-slice (corners kept at their size, edges and middle stretched). A picture drawn at a
// scaled size is kept at that size (see ScaledPicture) while the size stays; a named picture's
// copy is shared with the world's other images and kept when the image is hidden (see
// ScaledCopies).
#include <cstdint>
#include <string>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/ScaledPicture.h"
#include "Engine/UI/Sprite.h"

namespace Engine::UI {

class Image final : public Scene::ComponentT<Image, Graphic> {
  public:
    enum class Type { Simple, Sliced };

    Type type = Type::Simple;

    // A sprite by name, resolved when first drawn (see SetSpriteResolver).
    void SetSpriteName(std::string name);
    const std::string& SpriteName() const { return m_spriteName; }
    // A sprite given directly (the name is then ignored).
    void SetSprite(const Sprite& sprite);
    const Sprite& CurrentSprite() const { return m_sprite; }
    // Nine-slice borders for a named sprite, in texture pixels (left, top, right, bottom).
    void SetBorder(int left, int top, int right, int bottom);

    // The picture is drawn from a copy at its drawn size (tests).
    bool HasScaledCopy() const { return m_scaled.Held(); }

    void Draw(DrawContext& ctx, const Rect& rect, float groupAlpha) override;
    void AddToSignature(Render::DrawSignature& signature) const override;
    // A colour fill at full alpha, the opaque inside of a picture whose copy was last drawn at
    // this very rectangle and scale (and is still held, or kept for it while it was hidden), or
    // the part its picture's known opaque inside covers.
    bool OpaqueArea(const Rect& rect, float groupAlpha, float scale, Rect& area) const override;
    void Resolve(SDL_Renderer* renderer) override;
    void Load(const nlohmann::json& properties, Scene::LoadContext& ctx) override;

  protected:
    void OnDisable() override;

  private:
    // A nine-slice's pieces: source columns and rows (texture pixels), and where they go (canvas).
    struct Grid {
        int sx[4], sy[4];
        float dx[4], dy[4];
    };
    Grid GridFor(const Rect& rect) const;
    void DrawPicture(DrawContext& ctx, const Rect& rect, unsigned pieces = ScaledPicture::AllPieces);
    void DrawSliced(DrawContext& ctx, const Rect& rect, unsigned pieces);
    // The picture from its copy at the drawn size; false when it is to be drawn directly.
    bool DrawScaledCopy(DrawContext& ctx, const Rect& rect, const Color& tint);
    bool PlainMiddle(const Grid& g) const;
    ScaledPicture::Plain PlainFor(const DrawContext& ctx, const Rect& rect, int x0, int y0) const;
    void FillPlain(SDL_Renderer* renderer, const SDL_FRect& dst) const;
    bool CoveredFromCopy(const Rect& rect, float scale, Rect& area) const;
    bool CoveredByPicture(const Rect& rect, float scale, Rect& area) const;
    // Where this image's copy is shared: only a named picture's texture lives as long as its renderer.
    ScaledCopies* SharedCopies() const;

    std::string m_spriteName;
    Sprite m_sprite;
    SDL_Renderer* m_resolvedFor = nullptr;
    std::uint64_t m_resolvedGeneration = 0;
    bool m_direct = false;
    int m_border[4] = {0, 0, 0, 0};
    ScaledPicture m_scaled;
    // Where the picture was last drawn from an opaque copy (nothing when it was not).
    struct Covered {
        bool valid = false;
        Rect rect;
        float scale = 0.0f;
        SDL_Texture* texture = nullptr;
        Type type = Type::Simple;
        Rect inside; // canvas units
        SDL_Renderer* renderer = nullptr;
        ScaledPicture::Key key;
    } m_covered;
};

} // namespace Engine::UI
