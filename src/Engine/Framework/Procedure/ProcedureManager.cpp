// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Procedure/ProcedureManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Framework/Procedure/ProcedureBase.h"

namespace Engine::Framework::Procedure {

// Runs a set of procedures as a state machine with one current state. Procedures are added first,
// Start initialises them and enters one, and from then on Update drives the current one while
// ChangeProcedure swaps it, often called back from inside a procedure's own hook. Because of that
// re-entry, m_running, m_current and m_changeDepth are set before a hook runs, so that nested
// calls see the right state. Shutdown ends the run and empties the machine, after which procedures
// can be added and started anew.
ProcedureManager::ProcedureManager() = default;

ProcedureManager::~ProcedureManager() {
    Shutdown();
}

bool ProcedureManager::Add(std::type_index type, std::unique_ptr<ProcedureBase> procedure) {
    if (!procedure) {
        Log::Error("ProcedureManager: null procedure");
        return false;
    }
    // Start walks m_order while it calls OnInit, so growing the list from there would invalidate
    // the loop. A late procedure would also miss its OnInit.
    if (m_running) {
        Log::Error(std::string("ProcedureManager: cannot add a procedure while running: ") + type.name());
        return false;
    }
    if (m_procedures.count(type) != 0) {
        Log::Error(std::string("ProcedureManager: procedure added twice: ") + type.name());
        return false;
    }
    m_procedures.emplace(type, std::move(procedure));
    m_order.push_back(type);
    return true;
}

ProcedureBase* ProcedureManager::Find(std::type_index type) const {
    auto it = m_procedures.find(type);
    return it == m_procedures.end() ? nullptr : it->second.get();
}

bool ProcedureManager::Start(std::type_index entry) {
    if (m_running) {
        Log::Error("ProcedureManager: already started");
        return false;
    }
    ProcedureBase* first = Find(entry);
    if (!first) {
        Log::Error(std::string("ProcedureManager: unknown entry procedure: ") + entry.name());
        return false;
    }
    // Set before the OnInit loop so that Add is refused during it. m_current is still null then,
    // so a change asked for from OnInit is refused too.
    m_running = true;
    for (const auto& type : m_order)
        m_procedures.at(type)->OnInit(*this);
    m_current = first;
    m_currentTime = 0.0f;
    ++m_changeDepth;
    first->OnEnter(*this);
    --m_changeDepth;
    return true;
}

bool ProcedureManager::ChangeProcedure(std::type_index type) {
    if (!m_running || !m_current) {
        Log::Error("ProcedureManager: change requested while not running");
        return false;
    }
    ProcedureBase* next = Find(type);
    if (!next) {
        Log::Error(std::string("ProcedureManager: unknown procedure: ") + type.name());
        return false;
    }
    // The depth counts OnEnter calls still on the stack. A chain begun in OnUpdate gets 64
    // changes, one begun by Start's own OnEnter 63. On refusal the current procedure stays
    // entered.
    if (m_changeDepth >= MaxNestedChanges) {
        Log::Error(std::string("ProcedureManager: procedure changes do not settle, stopped at: ") +
                   type.name());
        return false;
    }
    m_current->OnLeave(*this, false);
    // Switched before OnEnter, so a change made in there leaves next and not the procedure already
    // left.
    m_current = next;
    m_currentTime = 0.0f;
    ++m_changeDepth;
    next->OnEnter(*this);
    --m_changeDepth;
    return true;
}

void ProcedureManager::Update(float elapseSeconds, float realElapseSeconds) {
    if (!m_running || !m_current) return;
    // Added before the step, so OnUpdate sees a time that includes this frame.
    m_currentTime += elapseSeconds;
    m_current->OnUpdate(*this, elapseSeconds, realElapseSeconds);
}

void ProcedureManager::Shutdown() {
    // Not running any more before the last leave, so a change asked for from there is refused.
    const bool wasRunning = m_running;
    m_running = false;
    if (wasRunning && m_current) m_current->OnLeave(*this, true);
    m_current = nullptr;
    // Procedures that were added but never started got no OnInit, so they get no OnDestroy either.
    if (wasRunning)
        for (const auto& type : m_order)
            m_procedures.at(type)->OnDestroy(*this);
    m_procedures.clear();
    m_order.clear();
}

} // namespace Engine::Framework::Procedure
