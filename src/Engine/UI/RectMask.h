// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clips everything below its object to its rectangle, for drawing and for the pointer (a list row
// scrolled out of its view is neither drawn nor tappable).
#include "Engine/Scene/GameObject.h"

namespace Engine::UI {

class RectMask final : public Scene::ComponentT<RectMask> {
  protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Engine::UI
