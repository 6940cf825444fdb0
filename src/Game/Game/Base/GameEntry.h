// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where game code finds the application's services and the game's own scene
// components. Every member is a plain static pointer: the game entry component (Startup/) fills
// them from the framework, and tests set only the ones they need (the rest stay null).
// The rules of play read Event, Setting, Function and DataCenter; the framework's other services
// are named here by declaration only, so holding them ties the model to no display code.
namespace Engine::Event {
class EventService;
}
namespace Engine::Storage {
class SettingStore;
}
namespace Engine::Framework {
class BaseComponent;
class DebuggerComponent;
} // namespace Engine::Framework
namespace Engine::Framework::Entity {
class EntityComponent;
}
namespace Engine::Framework::Resource {
class ResourceComponent;
}
namespace Engine::Framework::UI {
class UIComponent;
}
namespace Engine::Framework::Procedure {
class ProcedureManager;
}
namespace Game::GameFunction {
class GameFunctionManager;
}
namespace Game::DataCenter {
class DataCenterManager;
}
namespace Game::House {
class HouseManager;
}

namespace Game::Base {

class GameEntry {
  public:
    GameEntry() = delete;

    // Framework services.
    static Engine::Framework::BaseComponent* Base;
    static Engine::Framework::DebuggerComponent* Debugger;
    static Engine::Framework::Entity::EntityComponent* Entity;
    static Engine::Event::EventService* Event;
    static Engine::Framework::Procedure::ProcedureManager* Procedure;
    static Engine::Framework::Resource::ResourceComponent* Resource;
    static Engine::Storage::SettingStore* Setting;
    static Engine::Framework::UI::UIComponent* UI;

    // The game's own scene components. House is the house drawer of the game scene (no flow of
    // the game calls it); it is named by declaration only, like the framework's services.
    static Game::House::HouseManager* House;
    static Game::GameFunction::GameFunctionManager* Function;
    static Game::DataCenter::DataCenterManager* DataCenter;

    // Sets every pointer back to null (tests, and the scene when it is unloaded).
    static void Reset();
};

} // namespace Game::Base
