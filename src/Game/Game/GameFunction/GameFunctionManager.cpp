#include "Game/GameFunction/GameFunctionManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Json/Archive.h"
#include "Game/Base/GameEntry.h"
#include "Game/DataCenter/DataCenterManager.h"

namespace Game::GameFunction {

void GameFunctionManager::Init() {
    // The old objects go first: a routine of theirs must not run against the new ones.
    m_gameFunctions.clear();
    for (auto& f : CreateGameFunctions())
        Register(std::move(f));
    InitFunction();
}

void GameFunctionManager::Register(std::unique_ptr<IGameFunction> function) {
    m_gameFunctions.push_back(std::move(function));
}

void GameFunctionManager::InitFunction() {
    for (auto& f : m_gameFunctions)
        f->Init();
}

void GameFunctionManager::SaveFunction() {
    for (auto& f : m_gameFunctions)
        f->Save();
    if (Base::GameEntry::DataCenter) Base::GameEntry::DataCenter->Save();
}

void GameFunctionManager::ClearFunction() {
    for (auto& f : m_gameFunctions)
        f->Clear();
}

void GameFunctionManager::UpdateFunction(float deltaTime) {
    for (auto& f : m_gameFunctions)
        f->Update(deltaTime);
}

void GameFunctionManager::ReportMissing(const std::type_info& type) {
    Engine::Log::Error("GameFunctionManager未找到对应组件" + Engine::Json::Detail::DottedName(type) +
                       ",返回null");
}

} // namespace Game::GameFunction
