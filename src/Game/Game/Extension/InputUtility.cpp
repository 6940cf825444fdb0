// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Extension/InputUtility.h"

#include "Engine/Scene/World.h"
#include "Engine/UI/UISystem.h"

#include "Engine/Input/Input.h"

namespace Game::Extension {
namespace {

// Answers the game's input questions from the engine's current input object, with neutral values
// when there is none: no touches, a canceled phase, a zero position, no key. WheelForHouse and
// PressHeldByInterface also ask the interface of the current world, so that the house leaves alone
// what belongs to it.
const Engine::Input::Input* Current() {
    return Engine::Input::Input::Current();
}

} // namespace

int InputUtility::TouchCount() {
    return Current() ? Current()->TouchCount() : 0;
}

TouchPhase InputUtility::Touch0Phase() {
    return Current() ? Current()->GetTouch(0).phase : TouchPhase::Canceled;
}

Common::Utils::Vector2 InputUtility::Touch0Position() {
    return Current() ? Current()->GetTouch(0).position : Common::Utils::Vector2{};
}

Common::Utils::Vector2 InputUtility::PointerPosition() {
    return Current() ? Current()->PointerPosition() : Common::Utils::Vector2{};
}

bool InputUtility::BackKeyReleased() {
    return Current() && Current()->BackReleased();
}

bool InputUtility::KeyPressed(Key key) {
    return Current() && Current()->KeyPressed(key);
}

bool InputUtility::KeyHeld(Key key) {
    return Current() && Current()->KeyHeld(key);
}

// A still wheel returns before the interface is asked. Without a current world that test is
// skipped and the wheel value goes through.
float InputUtility::WheelForHouse() {
    auto* world = Engine::Scene::World::Current();
    if (!Current() || Current()->WheelY() == 0.0f) return 0.0f;
    if (world && Engine::UI::UISystem::Of(*world).IsPointerOverUI()) return 0.0f;
    return Current()->WheelY();
}

} // namespace Game::Extension

// Without a current world the answer is false, so the press is free for the house.
bool Game::Extension::InputUtility::PressHeldByInterface() {
    auto* world = Engine::Scene::World::Current();
    return world && Engine::UI::UISystem::Of(*world).IsPointerCaptured();
}
