// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Graphic.h"

#include <SDL.h>

#include "Engine/Render/DrawSignature.h"
#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

// Holds what drawn elements share: mapping canvas rectangles to the renderer, mixing the final
// colour, and reporting colour and tint to the draw signature.
SDL_FRect DrawContext::ToRenderer(const Rect& r) const {
    // The origin shifts only the position. With transform 2 and origin.x 10, x 5 and width 30
    // become 20 and 60.
    return {origin.x + r.x * transform, origin.y + r.y * transform, r.w * transform, r.h * transform};
}

Color Graphic::DrawColor(float groupAlpha) const {
    return {color.r * m_tint.r, color.g * m_tint.g, color.b * m_tint.b, color.a * m_tint.a * groupAlpha};
}

void Graphic::AddToSignature(Render::DrawSignature& signature) const {
    signature.Add(color).Add(m_tint);
}

void Graphic::Awake() {
    RectTransform::RefreshPartsOf(*this);
}
void Graphic::OnDestroy() {
    RectTransform::RefreshPartsOf(*this);
}

void Graphic::LoadGraphic(PropertyReader& reader) {
    reader.Read("color", color);
    reader.Read("raycastTarget", raycastTarget);
}

} // namespace Engine::UI
