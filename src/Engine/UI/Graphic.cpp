#include "Engine/UI/Graphic.h"

#include "Engine/UI/PropertyReader.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

Color Graphic::DrawColor(float groupAlpha) const {
    return {color.r * m_tint.r, color.g * m_tint.g, color.b * m_tint.b, color.a * m_tint.a * groupAlpha};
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
