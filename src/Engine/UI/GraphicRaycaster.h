// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks a canvas as hit-tested by the pointer. Canvases hit-test without one too; a disabled
// raycaster on a canvas's object keeps the pointer off everything that canvas draws.
#include "Engine/Scene/GameObject.h"

namespace Engine::UI {

class GraphicRaycaster final : public Scene::ComponentT<GraphicRaycaster> {};

} // namespace Engine::UI
