// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup/GameEntryComponent.h"

#include "Engine/Framework/Framework.h"
#include "Engine/Framework/Procedure/ProcedureManager.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Base/GameEntry.h"
#include "Game/DataCenter/DataCenterManager.h"
#include "Game/Extension/AppUtility.h"
#include "Game/Game/HouseManager.h"
#include "Game/GameFunction/GameFunctionManager.h"
#include "Game/Procedure/GameProcedure.h"
#include "Game/Procedure/LaunchProcedure.h"
#include "Game/Procedure/LoginProcedure.h"
#include "Game/Procedure/MainMenuProcedure.h"
#include "Game/Procedure/ResourceInitProcedure.h"
#include "Game/Procedure/ResourceLoadProcedure.h"
#include "Game/Procedure/ResourceUpdateProcedure.h"

namespace Game::Startup {

using Base::GameEntry;

// Publishes the framework's services and the game's managers through the static pointers of
// GameEntry, then sets the procedure machine going. The order matters: StartProcedures takes the
// machine from GameEntry::Procedure, which BuildInInit sets, and the managers are in place before
// the first procedure starts. OnDestroy clears the pointers again.
void GameEntryComponent::Start() {
    BuildInInit();
    CustomInit();
    StartProcedures();
}

void GameEntryComponent::BuildInInit() {
    Engine::Framework::Framework* framework = Extension::AppUtility::Framework();
    // Without a framework the service pointers keep their earlier values; if Procedure is null,
    // StartProcedures then does nothing.
    if (!framework) return;
    // GameEntry borrows these addresses from the framework and does not own the objects.
    GameEntry::Base = &framework->Base();
    GameEntry::Debugger = &framework->Debugger();
    GameEntry::Entity = &framework->Entity();
    GameEntry::Event = &framework->Event();
    GameEntry::Procedure = &framework->Procedure();
    GameEntry::Resource = &framework->Resource();
    GameEntry::Setting = &framework->Setting();
    GameEntry::UI = &framework->UI();
}

void GameEntryComponent::CustomInit() {
    GameEntry::House = Object()->GetComponent<House::HouseManager>();
    GameEntry::Function = Object()->GetComponent<GameFunction::GameFunctionManager>();
    GameEntry::DataCenter = Object()->GetComponent<DataCenter::DataCenterManager>();
}

// The procedures the machine knows, with LaunchProcedure as its entry.
void GameEntryComponent::StartProcedures() {
    auto* machine = GameEntry::Procedure;
    // A machine that is already running is left alone, so a second Start neither adds the
    // procedures again nor restarts the chain.
    if (!machine || machine->Running()) return;
    machine->Add<Procedure::LaunchProcedure>();
    machine->Add<Procedure::ResourceInitProcedure>();
    machine->Add<Procedure::ResourceUpdateProcedure>();
    machine->Add<Procedure::ResourceLoadProcedure>();
    machine->Add<Procedure::LoginProcedure>();
    machine->Add<Procedure::MainMenuProcedure>();
    machine->Add<Procedure::GameProcedure>();
    machine->Start<Procedure::LaunchProcedure>();
}

void GameEntryComponent::OnDestroy() {
    // Resets only while GameEntry still points at this object's manager. If another entry object
    // has already put its own there, its pointers must survive this one's destruction.
    if (GameEntry::Function && GameEntry::Function->Object() == Object()) GameEntry::Reset();
}

} // namespace Game::Startup
