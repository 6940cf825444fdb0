// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of everything a canvas draws (images, labels). A graphic fills its RectTransform's
// rectangle; with `raycastTarget` it also catches the pointer there, so the controls above it
// in the hierarchy receive the press.
#include "Engine/Scene/Color.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Rect.h"

struct SDL_Renderer;
struct SDL_FRect;

namespace Engine::Render {
class DrawSignature;
}

namespace Engine::UI {

using Scene::Color;
using Scene::Rect;
using Scene::Vector2;

// Where a pass draws: logical canvas coordinates become renderer coordinates by `transform` and
// `origin` (a letterboxed canvas); `scale` is the output pixels per logical unit that text is
// rasterised at. With SDL's own logical size the transform is 1 and SDL scales.
struct DrawContext {
    SDL_Renderer* renderer = nullptr;
    float scale = 1.0f;
    float transform = 1.0f;
    Vector2 origin;
    // The logical part of the canvas the graphic being drawn can show in (its clip); a graphic
    // larger than that may draw only this part.
    Rect visible{-1e9f, -1e9f, 2e9f, 2e9f};

    SDL_FRect ToRenderer(const Rect& logical) const;
};

class Graphic : public Scene::Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    // A multiplier a control sets on its target graphic (pressed, disabled); not saved in layouts.
    void SetTint(Color tint) { m_tint = tint; }
    Color Tint() const { return m_tint; }
    // The colour drawn: own colour times tint, alpha times the inherited group alpha.
    Color DrawColor(float groupAlpha) const;

    virtual void Draw(DrawContext& ctx, const Rect& rect, float groupAlpha) = 0;
    // Adds everything Draw depends on besides the rectangle and group alpha (colour, tint, and
    // what a derived graphic shows), so an unchanged screen is known without drawing it.
    virtual void AddToSignature(Render::DrawSignature& signature) const;
    // The part of `rect` (canvas units, `scale` output pixels each) that drawn now would be
    // covered with opaque colour, in `area`; false when none is. Only what is known for sure counts.
    virtual bool OpaqueArea(const Rect& rect, float groupAlpha, float scale, Rect& area) const {
        (void)rect, (void)groupAlpha, (void)scale, (void)area;
        return false;
    }
    // Looks up for a renderer what it will draw (a picture by name) ahead of drawing, so the
    // frame that first shows it already knows what it covers.
    virtual void Resolve(SDL_Renderer* renderer) { (void)renderer; }

  protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    // Reads "color" and "raycastTarget" for the derived class's Load.
    void LoadGraphic(class PropertyReader& reader);
    void Awake() override;
    void OnDestroy() override;

  private:
    Color m_tint = Color::White();
};

} // namespace Engine::UI
