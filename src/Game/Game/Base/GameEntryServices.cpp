// SPDX-License-Identifier: GPL-3.0-or-later
// Storage of the service locator's pointers. It lives in the model library so that game rules
// and their tests link without the scene's start-up code.
#include "Game/Base/GameEntry.h"

namespace Game::Base {

Engine::Framework::BaseComponent* GameEntry::Base = nullptr;
Engine::Framework::DebuggerComponent* GameEntry::Debugger = nullptr;
Engine::Framework::Entity::EntityComponent* GameEntry::Entity = nullptr;
Engine::Event::EventService* GameEntry::Event = nullptr;
Engine::Framework::Procedure::ProcedureManager* GameEntry::Procedure = nullptr;
Engine::Framework::Resource::ResourceComponent* GameEntry::Resource = nullptr;
Engine::Storage::SettingStore* GameEntry::Setting = nullptr;
Engine::Framework::UI::UIComponent* GameEntry::UI = nullptr;
Game::House::HouseManager* GameEntry::House = nullptr;
Game::GameFunction::GameFunctionManager* GameEntry::Function = nullptr;
Game::DataCenter::DataCenterManager* GameEntry::DataCenter = nullptr;

void GameEntry::Reset() {
    Base = nullptr;
    Debugger = nullptr;
    Entity = nullptr;
    Event = nullptr;
    Procedure = nullptr;
    Resource = nullptr;
    Setting = nullptr;
    UI = nullptr;
    House = nullptr;
    Function = nullptr;
    DataCenter = nullptr;
}

} // namespace Game::Base
