// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The procedure state machine. It owns one instance of every procedure class it knows, keyed by
// class; Start enters the entry procedure, Update runs the current one's per-frame step, and
// Shutdown leaves it. Asking for an unknown class, or changing state before Start, is logged and
// ignored; a chain of changes made inside OnEnter that never settles is cut off (logged) instead
// of exhausting the stack.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Framework::Procedure {

class ProcedureBase;

class ProcedureManager {
  public:
    // How deep changes made inside OnEnter may nest before the machine refuses to go on.
    static constexpr int MaxNestedChanges = 64;

    ProcedureManager();
    ~ProcedureManager();
    ProcedureManager(const ProcedureManager&) = delete;
    ProcedureManager& operator=(const ProcedureManager&) = delete;

    template <class T, class... Args> T& Add(Args&&... args) {
        auto p = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *p;
        Add(std::type_index(typeid(T)), std::move(p));
        return ref;
    }
    // Errors (logged, false): a class added twice, a null procedure, adding after Start.
    bool Add(std::type_index type, std::unique_ptr<ProcedureBase> procedure);

    // Calls OnInit on every procedure in the order added, then enters the entry procedure.
    // Errors (logged, false): the entry class is unknown, or the machine already runs.
    template <class T> bool Start() { return Start(std::type_index(typeid(T))); }
    bool Start(std::type_index entry);

    void Update(float elapseSeconds, float realElapseSeconds);
    // Leaves the current procedure (isShutdown = true) and destroys every procedure.
    void Shutdown();

    template <class T> bool ChangeProcedure() { return ChangeProcedure(std::type_index(typeid(T))); }
    bool ChangeProcedure(std::type_index type);

    template <class T> bool HasProcedure() const { return Find(std::type_index(typeid(T))) != nullptr; }
    template <class T> T* GetProcedure() const { return static_cast<T*>(Find(std::type_index(typeid(T)))); }
    ProcedureBase* CurrentProcedure() const { return m_current; }
    bool Running() const { return m_running; }
    // Seconds of game time spent in the current procedure (reset on every change).
    float CurrentProcedureTime() const { return m_currentTime; }
    std::size_t Count() const { return m_order.size(); }

  private:
    ProcedureBase* Find(std::type_index type) const;

    std::unordered_map<std::type_index, std::unique_ptr<ProcedureBase>> m_procedures;
    std::vector<std::type_index> m_order;
    ProcedureBase* m_current = nullptr;
    bool m_running = false;
    int m_changeDepth = 0;
    float m_currentTime = 0.0f;
};

} // namespace Engine::Framework::Procedure
