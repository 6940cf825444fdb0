// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every event object the event service carries, and the per-class pool that
// recycles them: an object lives from Acquire (the game's `Creat`) to the end of its delivery.
#include <memory>
#include <vector>

namespace Engine::Event {

class EventArgs {
  public:
    virtual ~EventArgs() = default;
    // A plain read, not a virtual call: delivery asks it once per event.
    int Id() const { return m_id; }
    // Resets the payload for reuse; construction gives the same values.
    virtual void Clear() = 0;
    // Hands the object back to its class's pool (which clears it). Called by the service.
    virtual void Release() = 0;

  protected:
    int m_id = 0;
};

// Distinct for every event class, fixed for the run.
int AllocateEventId();

template <class T> class EventPool {
  public:
    static T* Acquire() {
        if (s_free.empty()) return new T();
        T* obj = s_free.back().release();
        s_free.pop_back();
        return obj;
    }
    static void Return(T* obj) {
        obj->Clear();
        s_free.emplace_back(obj);
    }
    static std::size_t FreeCount() { return s_free.size(); }

  private:
    // A constant-initialised member rather than a function's static: no guard on every event.
    static inline std::vector<std::unique_ptr<T>> s_free;
};

// class FooEventArgs final : public Pooled<FooEventArgs, GameEventArgs> { ... };
// gives FooEventArgs::EventId, Id(), Release() and Acquire().
template <class Derived, class Base = EventArgs> class Pooled : public Base {
  public:
    static inline const int EventId = AllocateEventId();
    Pooled() { this->m_id = EventId; }
    void Release() override { EventPool<Derived>::Return(static_cast<Derived*>(this)); }

  protected:
    static Derived* Acquire() { return EventPool<Derived>::Acquire(); }
};

} // namespace Engine::Event
