// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene's main camera as the house view uses it: moved in its own axes, placed, and asked
// for the world point under a screen point (screen pixels of the logical canvas, y up).
#include "Common/Utils/Runtime/Vectors.h"

namespace Game::Extension {

class CameraUtility {
  public:
    static bool HasMainCamera();
    static void MoveMainCameraBy(float x, float y, float z);
    static void MoveMainCameraTo(float x, float y, float z);
    static Common::Utils::Vector3 MainCameraPosition();
    // Screen pixels per world unit of the main camera; `fallback` without a camera.
    static float MainCameraPixelsPerUnit(float fallback);
    // Zooms the main camera: `ppu` screen pixels per world unit (nothing without a camera).
    static void SetMainCameraPixelsPerUnit(float ppu);
    // The origin and direction of the ray from the main camera through a screen point.
    static bool ScreenPointToRay(Common::Utils::Vector2 screen, Common::Utils::Vector3& origin,
                                 Common::Utils::Vector3& direction);
};

} // namespace Game::Extension
