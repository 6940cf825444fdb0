// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Extension/CameraUtility.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"

namespace Game::Extension {

// Looks up the main camera anew on each call and keeps no pointer to it, so a change of camera
// takes effect with the next call. Without a camera the moves and the zoom do nothing, and the
// reads give the fallback, a zero vector or false.
bool CameraUtility::HasMainCamera() {
    return Engine::Render::Camera::Main() != nullptr;
}

void CameraUtility::MoveMainCameraBy(float x, float y, float z) {
    if (auto* camera = Engine::Render::Camera::Main()) camera->Translate({x, y, z});
}

void CameraUtility::MoveMainCameraTo(float x, float y, float z) {
    if (auto* camera = Engine::Render::Camera::Main()) camera->Object()->SetPosition({x, y, z});
}

// The fallback also replaces a scale of zero or less, so a caller that passes a positive fallback
// can divide by the result.
float CameraUtility::MainCameraPixelsPerUnit(float fallback) {
    auto* camera = Engine::Render::Camera::Main();
    return camera && camera->PixelsPerUnit() > 0.0f ? camera->PixelsPerUnit() : fallback;
}

void CameraUtility::SetMainCameraPixelsPerUnit(float ppu) {
    if (auto* camera = Engine::Render::Camera::Main()) camera->SetPixelsPerUnit(ppu);
}

Common::Utils::Vector3 CameraUtility::MainCameraPosition() {
    auto* camera = Engine::Render::Camera::Main();
    return camera ? camera->Object()->Position() : Common::Utils::Vector3{};
}

// When this returns false, origin and direction still hold what the caller put there.
bool CameraUtility::ScreenPointToRay(Common::Utils::Vector2 screen, Common::Utils::Vector3& origin,
                                     Common::Utils::Vector3& direction) {
    auto* camera = Engine::Render::Camera::Main();
    if (!camera) return false;
    const Engine::Render::Ray ray = camera->ScreenPointToRay(screen);
    origin = ray.origin;
    direction = ray.direction;
    return true;
}

} // namespace Game::Extension
