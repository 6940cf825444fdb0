// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/RectMask.h"

#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

// Has the object's RectTransform look up its parts when a mask wakes or goes.
void RectMask::Awake() {
    RectTransform::RefreshPartsOf(*this);
}
void RectMask::OnDestroy() {
    RectTransform::RefreshPartsOf(*this);
}

} // namespace Engine::UI
