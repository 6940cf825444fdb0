// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Game/SimpleGame.h"

#include <algorithm>
#include <cmath>

#include "Engine/Framework/Entity/EntityComponent.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"
#include "Game/Base/GameEntry.h"
#include "Game/Entity/EntityData/CabinetData.h"
#include "Game/Entity/EntityData/FloorData.h"
#include "Game/Entity/EntityData/ShopData.h"
#include "Game/Entity/EntityExtension.h"
#include "Game/Entity/EntityLogic/Furniture.h"
#include "Game/Extension/CameraUtility.h"
#include "Game/Extension/InputUtility.h"
#include "Game/Extension/PhysicsUtility.h"
#include "Game/GameFunction/Cabinet/CabinetManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/House/Floor.h"

namespace Game {

using Base::GameEntry;
using Extension::CameraUtility;
using Extension::EntityExtension;
using Extension::InputUtility;
using Extension::TouchPhase;

namespace {

// The room's walls belong to the house view: hidden outside the game, so the main menu neither
// decodes nor draws them behind its own picture.
void ShowWalls(bool shown) {
    auto* world = Engine::Scene::World::Current();
    auto* root = world ? world->SceneRoot() : nullptr;
    auto* walls = root ? root->FindChild("Walls") : nullptr;
    if (!walls) return;
    walls->SetActive(shown);
    if (shown) walls->SetPosition({SimpleGame::HouseOrigin.x, SimpleGame::HouseOrigin.y, 0.0f});
}

} // namespace

SimpleGame::SimpleGame() = default;
SimpleGame::~SimpleGame() {
    ShowWalls(false);
    if (shown) --s_shown;
    // The next house starts at the scene's own scale.
    if (baseScale > 0.0f) CameraUtility::SetMainCameraPixelsPerUnit(baseScale);
}

void SimpleGame::Init() {
    baseFloor = std::make_unique<House::Floor>(Common::Utils::Vector2Int{3, 4});
    targetCamera = CameraUtility::HasMainCamera();
    serialId = 0;
    baseScale = targetCamera ? CameraUtility::MainCameraPixelsPerUnit(PixelsPerUnit) : 0.0f;
    zoom = 1.0f;
    if (!shown) ++s_shown;
    shown = true;
    ShowWalls(true);
    ShowHouse();
}

void SimpleGame::Update(float elapseSeconds, float) {
    Drag(elapseSeconds);
    Keys(elapseSeconds);
}

// Held keys pan at PanSpeed (the camera moves the way the key points, so the house moves the
// other way); + and - and the wheel zoom about the middle of the screen.
void SimpleGame::Keys(float elapseSeconds) {
    if (!targetCamera || DialogOpen()) return;
    using Extension::Key;
    auto held = [](Key a, Key b) { return InputUtility::KeyHeld(a) || InputUtility::KeyHeld(b); };
    const float x =
        static_cast<float>(held(Key::Right, Key::D)) - static_cast<float>(held(Key::Left, Key::A));
    const float y = static_cast<float>(held(Key::Up, Key::W)) - static_cast<float>(held(Key::Down, Key::S));
    if (x != 0.0f || y != 0.0f) {
        const float step = PanSpeed * elapseSeconds / std::hypot(x, y);
        CameraUtility::MoveMainCameraBy(x * step, y * step, 0.0f);
    }
    const Key cabinets[] = {Key::Digit1, Key::Digit2, Key::Digit3};
    for (int i = 0; i < 3; ++i)
        if (InputUtility::KeyPressed(cabinets[i])) OpenCabinet(i);
    float factor = 1.0f;
    if (InputUtility::KeyPressed(Key::ZoomIn)) factor *= ZoomStep;
    if (InputUtility::KeyPressed(Key::ZoomOut)) factor /= ZoomStep;
    if (const float wheel = InputUtility::WheelForHouse(); wheel != 0.0f)
        factor *= std::pow(WheelZoomStep, wheel);
    if (factor == 1.0f || !(baseScale > 0.0f)) return;
    zoom = std::clamp(zoom * factor, MinZoom, MaxZoom);
    CameraUtility::SetMainCameraPixelsPerUnit(baseScale * zoom);
}

// Five entities with fixed places; the cabinets show the cabinet manager's three cabinets.
void SimpleGame::ShowHouse() {
    auto* entities = GameEntry::Entity;
    if (!entities) return;
    // The entities place themselves in floor coordinates below the entity root.
    entities->Root().SetPosition({HouseOrigin.x, HouseOrigin.y, 0.0f});
    GameFunction::Cabinet::CabinetManager* cabinets =
        GameEntry::Function ? GameEntry::Function->GetFunction<GameFunction::Cabinet::CabinetManager>()
                            : nullptr;
    const float rows[3] = {4.0f, 6.0f, 8.0f};
    for (int i = 0; i < 3; ++i) {
        auto data = std::make_shared<Entity::EntityData::CabinetData>();
        data->Id = GenSerialId();
        data->AssetName = "cabinet";
        data->RootPosition = {6.0f, rows[i]};
        data->Weight = 0.25f;
        data->Length = 1.0f;
        data->Hight = 0.5f;
        data->Layer = 3;
        data->Number = 5;
        data->Cabinet = cabinets ? cabinets->Cabinets().Find(i) : nullptr;
        data->CabinetIndex = i;
        EntityExtension::ShowCabinet(*entities, data);
    }
    auto floor = std::make_shared<Entity::EntityData::FloorData>();
    floor->Id = GenSerialId();
    floor->AssetName = "floor";
    floor->RootPosition = {0.0f, 0.0f};
    floor->Weight = 4.0f;
    floor->Length = 4.0f;
    floor->Size = {3, 4};
    EntityExtension::ShowFloor(*entities, floor);
    auto shop = std::make_shared<Entity::EntityData::ShopData>();
    shop->Id = GenSerialId();
    shop->AssetName = "computer";
    shop->RootPosition = {6.0f, 2.0f};
    shop->Weight = 1.75f;
    shop->Length = 1.0f;
    EntityExtension::ShowShop(*entities, shop);
}

// A touch that the house did not see begin (it began on a pop-up, even one still fading out, or
// on a bar) stays the interface's until it ends: the house never measures a drag from a start it
// missed.
void SimpleGame::Drag(float elapseSeconds) {
    if (InputUtility::TouchCount() == 0) {
        touchNotForHouse = false;
        return;
    }
    const TouchPhase phase = InputUtility::Touch0Phase();
    if (phase == TouchPhase::Began) touchNotForHouse = InputUtility::PressHeldByInterface();
    if (DialogOpen()) touchNotForHouse = true;
    if (touchNotForHouse) {
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) touchNotForHouse = false;
        return;
    }
    switch (phase) {
    case TouchPhase::Began:
        lastPos = InputUtility::PointerPosition();
        holdTime = 0.0f;
        break;
    case TouchPhase::Moved: {
        holdTime += elapseSeconds;
        const Common::Utils::Vector2 pos = InputUtility::Touch0Position();
        offset = {pos.x - lastPos.x, pos.y - lastPos.y};
        lastPos = pos;
        // The house view draws at the camera's own scale (zoomed out so the whole house fits), so
        // the pan divides by that scale: the house stays under the finger.
        const float ppu = CameraUtility::MainCameraPixelsPerUnit(PixelsPerUnit);
        if (targetCamera) CameraUtility::MoveMainCameraBy(offset.x / -ppu, offset.y / -ppu, 0.0f);
        break;
    }
    case TouchPhase::Ended:
        if (holdTime < TapTime) Touch();
        offset = {0.0f, 0.0f};
        holdTime = 0.0f;
        lastPos = {0.0f, 0.0f};
        break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled:
        break;
    }
}

bool SimpleGame::DialogOpen() {
    auto* ui = GameEntry::UI;
    auto* dialogs = ui ? ui->GetUIGroup("Dialog") : nullptr;
    return dialogs && dialogs->UIFormCount() > 0;
}

// The cabinets are the house's first three entities (ShowHouse).
void SimpleGame::OpenCabinet(int index) {
    auto* entities = GameEntry::Entity;
    auto* entity = entities ? entities->GetEntity(index) : nullptr;
    if (auto* furniture = entity ? dynamic_cast<Entity::EntityLogic::Furniture*>(entity->Logic()) : nullptr)
        furniture->OnClick();
}

void SimpleGame::Touch() {
    Common::Utils::Vector3 origin, direction;
    if (!CameraUtility::ScreenPointToRay(InputUtility::Touch0Position(), origin, direction)) return;
    Engine::Scene::GameObject* hit =
        Extension::PhysicsUtility::Raycast({origin.x, origin.y}, {direction.x, direction.y});
    if (!hit) return;
    if (auto* furniture = hit->GetComponentInParent<Entity::EntityLogic::Furniture>()) furniture->OnClick();
}

} // namespace Game
