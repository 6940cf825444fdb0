#include "Game/Extension/InputUtility.h"

#include "Engine/Scene/World.h"
#include "Engine/UI/UISystem.h"

#include "Engine/Input/Input.h"

namespace Game::Extension {
namespace {

const Engine::Input::Input* Current() {
    return Engine::Input::Input::Current();
}

} // namespace

int InputUtility::TouchCount() {
    return Current() ? Current()->TouchCount() : 0;
}

TouchPhase InputUtility::Touch0Phase() {
    if (!Current()) return TouchPhase::Canceled;
    switch (Current()->GetTouch(0).phase) {
    case Engine::Input::TouchPhase::Began:
        return TouchPhase::Began;
    case Engine::Input::TouchPhase::Moved:
        return TouchPhase::Moved;
    case Engine::Input::TouchPhase::Stationary:
        return TouchPhase::Stationary;
    case Engine::Input::TouchPhase::Ended:
        return TouchPhase::Ended;
    case Engine::Input::TouchPhase::Canceled:
        break;
    }
    return TouchPhase::Canceled;
}

Common::Utils::Vector2 InputUtility::Touch0Position() {
    if (!Current()) return {};
    const auto p = Current()->GetTouch(0).position;
    return {p.x, p.y};
}

Common::Utils::Vector2 InputUtility::PointerPosition() {
    if (!Current()) return {};
    const auto p = Current()->PointerPosition();
    return {p.x, p.y};
}

bool InputUtility::BackKeyReleased() {
    return Current() && Current()->BackReleased();
}

} // namespace Game::Extension

bool Game::Extension::InputUtility::PressHeldByInterface() {
    auto* world = Engine::Scene::World::Current();
    return world && Engine::UI::UISystem::Of(*world).IsPointerCaptured();
}
