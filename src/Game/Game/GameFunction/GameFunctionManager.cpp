// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/GameFunction/GameFunctionManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Event/EventService.h"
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
    // The records to compare with are taken once the starting events are delivered (Update).
    m_savedRecords.clear();
    m_running = true;
    m_baselinePending = true;
}

void GameFunctionManager::Update(float deltaTime) {
    (void)deltaTime;
    if (!m_baselinePending) return;
    // Without an event service there is nothing to wait for, so the first Update settles the
    // snapshot.
    if (Base::GameEntry::Event && Base::GameEntry::Event->QueuedCount() > 0) return;
    m_savedRecords = Records();
    m_baselinePending = false;
}

// Each record is written once: the texts handed to the store are the ones later compared with.
bool GameFunctionManager::SaveFunction() {
    std::vector<std::optional<std::string>> written;
    written.reserve(m_gameFunctions.size());
    for (auto& f : m_gameFunctions)
        written.push_back(f->Save());
    const bool saved = Base::GameEntry::DataCenter && Base::GameEntry::DataCenter->Save();
    if (saved) {
        m_savedRecords = std::move(written);
        m_baselinePending = false;
    }
    return saved;
}

void GameFunctionManager::ClearFunction() {
    for (auto& f : m_gameFunctions)
        f->Clear();
    m_running = false;
    m_baselinePending = false;
    m_savedRecords.clear();
}

std::vector<std::optional<std::string>> GameFunctionManager::Records() const {
    std::vector<std::optional<std::string>> records;
    records.reserve(m_gameFunctions.size());
    for (const auto& f : m_gameFunctions)
        records.push_back(f->Record());
    return records;
}

bool GameFunctionManager::HasUnsavedChanges() const {
    // The flags come first because Records() turns every record into text. A value changed and
    // then changed back yields the same text and counts as unchanged.
    return m_running && !m_baselinePending && Records() != m_savedRecords;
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
