// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The orthographic camera looking straight at the x/y plane (towards +z). Its object's position
// is the world point at the centre of the screen; PixelsPerUnit screen pixels make one world
// unit (the house view uses 100). Screen coordinates are logical canvas pixels with the origin
// bottom-left and y up, the same as touch positions, so a finger's offset divided by
// PixelsPerUnit is a world offset. The camera never rotates: its own axes are the world axes.
#include "Engine/Scene/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Vector.h"

namespace Engine::Scene {
class World;
}

namespace Engine::Render {

using Engine::Scene::Color;
using Engine::Scene::Vector2;
using Engine::Scene::Vector3;

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

class Camera : public Engine::Scene::ComponentT<Camera> {
  public:
    // The first live camera marked main in that world (nullptr if none).
    static Camera* Main(Engine::Scene::World& world);
    // The same in World::Current().
    static Camera* Main();

    bool IsMain() const { return m_main; }
    void SetMain(bool main) { m_main = main; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    void SetPixelsPerUnit(float ppu);
    Color Background() const { return m_background; }
    void SetBackground(Color c) { m_background = c; }
    // The screen the camera maps onto, in logical pixels (the canvas).
    Vector2 ScreenSize() const { return m_screenSize; }
    void SetScreenSize(Vector2 size) { m_screenSize = size; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    // screen.z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    // Moves the camera along its own axes.
    void Translate(Vector3 delta);

    void Load(const nlohmann::json& properties, Engine::Scene::LoadContext& ctx) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool m_main = true;
    float m_pixelsPerUnit = 100.0f;
    Color m_background = Color::Black();
    Vector2 m_screenSize{1280.0f, 720.0f};
};

} // namespace Engine::Render
