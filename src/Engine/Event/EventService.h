// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The event service: handlers per event id in subscription order, a queue that firing only
// appends to, and one delivery pass per frame that also delivers what handlers fire meanwhile.
//
// A handler is a receiver plus one of its member functions, so the same pair can be found again
// to unsubscribe. Handlers are stored as plain data (no std::function); the list is looked up
// again for every handler and a removed one only marked during delivery, so subscribing or
// unsubscribing from inside a handler is safe.
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "Engine/Event/EventArgs.h"

namespace Engine::Event {

using Sender = const void*;

class EventHandler {
  public:
    template <class R, class E> static EventHandler Of(R* receiver, void (R::*method)(Sender, E&)) {
        static_assert(std::is_base_of_v<EventArgs, E>);
        using Method = void (R::*)(Sender, E&);
        static_assert(sizeof(Method) <= sizeof(m_method), "member pointer too large");
        EventHandler h;
        h.m_receiver = receiver;
        std::memcpy(h.m_method, &method, sizeof(Method));
        // Everything is read from `self` before the call: the handler may subscribe and so move
        // the list `self` lives in.
        h.m_invoke = [](const EventHandler& self, Sender sender, EventArgs& e) {
            Method m;
            std::memcpy(&m, self.m_method, sizeof(Method));
            R* r = static_cast<R*>(const_cast<void*>(self.m_receiver));
            (r->*m)(sender, static_cast<E&>(e));
        };
        return h;
    }

    bool Removed() const { return m_invoke == nullptr; }
    bool SameAs(const EventHandler& other) const {
        return m_receiver == other.m_receiver && std::memcmp(m_method, other.m_method, sizeof(m_method)) == 0;
    }
    void Invoke(Sender sender, EventArgs& e) const { m_invoke(*this, sender, e); }
    const void* Receiver() const { return m_receiver; }

  private:
    friend class EventService;
    const void* m_receiver = nullptr;
    unsigned char m_method[16] = {};
    // Null once unsubscribed during delivery; kept at 32 bytes so a list is walked by shifts.
    void (*m_invoke)(const EventHandler&, Sender, EventArgs&) = nullptr;
};

class EventService {
  public:
    EventService() = default;
    ~EventService();
    EventService(const EventService&) = delete;
    EventService& operator=(const EventService&) = delete;

    // Errors (logged, return false): a handler already subscribed to the id.
    bool Subscribe(int id, const EventHandler& handler);
    // Errors (logged, return false): a handler that is not subscribed to the id.
    bool Unsubscribe(int id, const EventHandler& handler);
    bool Check(int id, const EventHandler& handler) const;
    std::size_t HandlerCount(int id) const;

    template <class R, class E> bool Subscribe(R* receiver, void (R::*method)(Sender, E&)) {
        return Subscribe(E::EventId, EventHandler::Of(receiver, method));
    }
    template <class R, class E> bool Unsubscribe(R* receiver, void (R::*method)(Sender, E&)) {
        return Unsubscribe(E::EventId, EventHandler::Of(receiver, method));
    }

    // Queues the event; no handler runs here. A null event is an error (logged, false).
    bool Fire(Sender sender, EventArgs* e) {
        if (e == nullptr) return FireNull();
        m_queue.push_back({sender, e});
        return true;
    }

    // Delivers every queued event, including those fired during this pass, then returns each
    // event object to its pool.
    void Update();

    std::size_t QueuedCount() const { return m_queue.size() - m_head; }
    // Drops every queued event (returned to the pools) without delivering it.
    void ClearQueue();

  private:
    struct Queued {
        Sender sender;
        EventArgs* args;
    };
    void DeliverOne(Sender sender, EventArgs& args);
    void Compact();
    bool FireNull();
    std::vector<EventHandler>* Handlers(int id);
    const std::vector<EventHandler>* Handlers(int id) const;

    // Ids are small consecutive numbers (AllocateEventId), so the handler lists are indexed by
    // id; the queue is a vector consumed from m_head and emptied after each pass. Both keep the
    // per-event cost of delivery to a few nanoseconds.
    std::vector<std::vector<EventHandler>> m_handlers;
    std::vector<Queued> m_queue;
    std::size_t m_head = 0;
    // Bumped by every subscription, so a delivery pass re-reads a list only when one may have moved.
    std::uint64_t m_subscriptions = 0;
    int m_delivering = 0;
    bool m_dirty = false;
};

} // namespace Engine::Event
