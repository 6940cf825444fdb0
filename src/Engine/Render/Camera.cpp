// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Scene/JsonValues.h"
#include "Engine/Scene/LoadContext.h"
#include "Engine/Scene/World.h"

namespace Engine::Render {

namespace {
// Live cameras of a world, in enable order.
struct CameraList {
    // Holds plain pointers without owning them: OnEnable appends and OnDisable erases, so a
    // disabled camera is not left behind for Main to find.
    std::vector<Camera*> cameras;
};
} // namespace

// Cameras start out marked main, so with several enabled the one enabled first wins until its mark
// is cleared.
Camera* Camera::Main(Engine::Scene::World& world) {
    auto* list = world.FindExtension<CameraList>();
    if (!list) return nullptr;
    for (Camera* c : list->cameras)
        if (c->IsMain()) return c;
    return nullptr;
}

Camera* Camera::Main() {
    Engine::Scene::World* world = Engine::Scene::World::Current();
    return world ? Main(*world) : nullptr;
}

void Camera::OnEnable() {
    GetWorld()->Extension<CameraList>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(GetWorld()->Extension<CameraList>().cameras, this);
}

void Camera::SetPixelsPerUnit(float ppu) {
    // Zero, negative or NaN would make every screen point infinite.
    if (ppu > 0.0f && std::isfinite(ppu)) m_pixelsPerUnit = ppu;
}

// The eye maps to the screen's middle: on 1280 x 720 at 100 pixels per unit, a point 2 right and 1
// up of it lands at (840, 460). Depth stays in world units.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = Object()->Position();
    return {m_screenSize.x * 0.5f + (world.x - eye.x) * m_pixelsPerUnit,
            m_screenSize.y * 0.5f + (world.y - eye.y) * m_pixelsPerUnit, world.z - eye.z};
}

// Inverts WorldToScreenPoint; the division relies on m_pixelsPerUnit staying above zero, which
// SetPixelsPerUnit and Load both check.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = Object()->Position();
    return {eye.x + (screen.x - m_screenSize.x * 0.5f) / m_pixelsPerUnit,
            eye.y + (screen.y - m_screenSize.y * 0.5f) / m_pixelsPerUnit, eye.z + screen.z};
}

// The projection is parallel, so the direction is the same for every point and only the origin
// varies, at the camera's own z.
Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return {origin, {0.0f, 0.0f, 1.0f}};
}

void Camera::Translate(Vector3 delta) {
    Object()->Translate(delta);
}

void Camera::Load(const nlohmann::json& p, Engine::Scene::LoadContext& ctx) {
    if (!Scene::ReadBool(p, "main", m_main)) return ctx.Fail("\"main\" must be true or false");
    // Read into a local so a rejected value leaves the member unchanged; the negated comparison
    // below also rejects NaN, which a test for ppu <= 0 would let through.
    float ppu = m_pixelsPerUnit;
    if (!Scene::ReadFloat(p, "pixelsPerUnit", ppu) || !(ppu > 0.0f))
        return ctx.Fail("\"pixelsPerUnit\" must be positive");
    m_pixelsPerUnit = ppu;
    if (auto it = p.find("background"); it != p.end() && !Scene::ReadColor(*it, m_background))
        return ctx.Fail("\"background\" must be [r, g, b(, a)] from 0 to 1");
}

} // namespace Engine::Render
