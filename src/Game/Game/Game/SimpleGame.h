// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The house of the game: three cabinets, the floor and the computer shown as entities, the camera
// dragged with one finger (following it at the camera's scale; 100 screen pixels per world unit
// when no camera says otherwise) and a short touch on a piece of
// furniture turned into its tap. Nothing reaches the house while a pop-up is open, nor a touch
// that began while one was open. On a desktop the arrow keys or WASD pan the house and + and -
// or the wheel (away from the bars and screens) zoom it, between MinZoom and MaxZoom times the
// scene camera's own scale; 1, 2 and 3 open the cabinets as a tap on them does.
#include <memory>

#include "Common/Utils/Runtime/Vectors.h"
#include "Game/Game/GameBase.h"

namespace Game::House {
class Floor;
}

namespace Game {

class SimpleGame : public GameBase {
  public:
    static constexpr float PixelsPerUnit = 100.0f;
    static constexpr float TapTime = 0.2f;
    // Where the house's floor origin sits in the world. The centre button puts the camera at
    // (0, 5); from there this frames all furniture between the head bar and the bottom bar at the
    // logical 1280x720 size (at the scene camera's scale), so every piece can be tapped.
    static constexpr Common::Utils::Vector2 HouseOrigin{1.2f, -5.2f};
    // World units a held pan key moves the camera per second of game time.
    static constexpr float PanSpeed = 8.0f;
    static constexpr float MinZoom = 0.75f;
    static constexpr float MaxZoom = 2.0f;
    // One press of + or -, or one wheel click, zooms by this factor.
    static constexpr float ZoomStep = 1.25f;
    static constexpr float WheelZoomStep = 1.1f;

    SimpleGame();
    ~SimpleGame() override;

    void Init() override;
    void Update(float elapseSeconds, float realElapseSeconds) override;

    int GenSerialId() { return serialId++; }
    float HoldTime() const { return holdTime; }
    float Zoom() const { return zoom; }
    // Whether a house is shown (the arrow keys pan it rather than move a focus).
    static bool Shown() { return s_shown > 0; }

  private:
    void ShowHouse();
    void Drag(float elapseSeconds);
    void Touch();
    void Keys(float elapseSeconds);
    void OpenCabinet(int index);
    static bool DialogOpen();

    std::unique_ptr<House::Floor> baseFloor;
    int serialId = 0;
    bool targetCamera = false; // whether the scene has a main camera to move
    float holdTime = 0.0f;
    // The held touch began on a bar, a button or a pop-up: it is not the house's until it ends.
    bool touchNotForHouse = false;
    Common::Utils::Vector2 lastPos{};
    Common::Utils::Vector2 offset{};
    float baseScale = 0.0f; // the scene camera's pixels per world unit when the house was laid out
    float zoom = 1.0f;
    bool shown = false;
    static inline int s_shown = 0;
};

} // namespace Game
