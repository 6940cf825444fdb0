// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Event/EventService.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "Engine/Core/Log.h"

namespace Engine::Event {

int AllocateEventId() {
    // Ids only need to be distinct within a run; a counter is the simplest scheme that is.
    static std::atomic<int> next{1};
    return next.fetch_add(1);
}

EventService::~EventService() {
    ClearQueue();
}

namespace {
// Far above the few dozen event classes a game has; refuses ids that would make the table huge.
constexpr int MaxEventId = 1 << 16;
} // namespace

std::vector<EventHandler>* EventService::Handlers(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= m_handlers.size()) return nullptr;
    return &m_handlers[static_cast<std::size_t>(id)];
}

const std::vector<EventHandler>* EventService::Handlers(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= m_handlers.size()) return nullptr;
    return &m_handlers[static_cast<std::size_t>(id)];
}

bool EventService::Subscribe(int id, const EventHandler& handler) {
    if (id < 0 || id >= MaxEventId) {
        Log::Error("Event id '" + std::to_string(id) + "' is invalid.");
        return false;
    }
    if (Check(id, handler)) {
        Log::Error("Event handler is already subscribed to event '" + std::to_string(id) + "'.");
        return false;
    }
    if (static_cast<std::size_t>(id) >= m_handlers.size())
        m_handlers.resize(static_cast<std::size_t>(id) + 1);
    m_handlers[static_cast<std::size_t>(id)].push_back(handler);
    ++m_subscriptions;
    return true;
}

bool EventService::Unsubscribe(int id, const EventHandler& handler) {
    if (auto* list = Handlers(id)) {
        for (auto& h : *list) {
            if (h.Removed() || !h.SameAs(handler)) continue;
            // During delivery the slot is only marked, so indices held by the pass stay valid.
            h.m_invoke = nullptr;
            m_dirty = true;
            if (m_delivering == 0) Compact();
            return true;
        }
    }
    Log::Error("Event handler is not subscribed to event '" + std::to_string(id) + "'.");
    return false;
}

bool EventService::Check(int id, const EventHandler& handler) const {
    const auto* list = Handlers(id);
    if (list == nullptr) return false;
    return std::any_of(list->begin(), list->end(),
                       [&](const EventHandler& h) { return !h.Removed() && h.SameAs(handler); });
}

std::size_t EventService::HandlerCount(int id) const {
    const auto* list = Handlers(id);
    if (list == nullptr) return 0;
    return static_cast<std::size_t>(
        std::count_if(list->begin(), list->end(), [](const EventHandler& h) { return !h.Removed(); }));
}

bool EventService::FireNull() {
    Log::Error("Event is invalid.");
    return false;
}

void EventService::Update() {
    if (m_delivering > 0) return; // one pass at a time; a nested call would reorder the queue
    ++m_delivering;
    while (m_head < m_queue.size()) {
        // Read field by field: the entry was just written by Fire, and copying it whole as one
        // 16-byte load stalls on the two 8-byte stores that wrote it.
        const Sender sender = m_queue[m_head].sender;
        EventArgs* args = m_queue[m_head].args;
        ++m_head;
        DeliverOne(sender, *args);
        args->Release();
    }
    m_queue.clear();
    m_head = 0;
    --m_delivering;
    if (m_dirty) Compact();
}

void EventService::DeliverOne(Sender sender, EventArgs& args) {
    const auto id = static_cast<std::size_t>(args.Id());
    if (id >= m_handlers.size()) return;
    // A handler may subscribe (reallocating this list, or the table for a new id), so the list is
    // read again after any call that subscribed. A handler is called in place: its invoker reads
    // what it needs before the call, so a reallocation during it is harmless. Unsubscribing only
    // nulls a slot during the pass, so the walk's indices stay valid.
    const EventHandler* list = m_handlers[id].data();
    std::size_t count = m_handlers[id].size();
    std::uint64_t seen = m_subscriptions;
    for (std::size_t i = 0; i < count; ++i) {
        const EventHandler& h = list[i];
        if (h.Removed()) continue;
        h.Invoke(sender, args);
        if (m_subscriptions != seen) {
            seen = m_subscriptions;
            list = m_handlers[id].data();
            count = m_handlers[id].size();
        }
    }
}

void EventService::ClearQueue() {
    // Releasing may not fire, so a plain walk over what is left is enough.
    for (std::size_t i = m_head; i < m_queue.size(); ++i)
        m_queue[i].args->Release();
    if (m_delivering > 0) {
        m_head = m_queue.size(); // the running pass ends and empties the vector itself
        return;
    }
    m_queue.clear();
    m_head = 0;
}

void EventService::Compact() {
    for (auto& list : m_handlers) {
        list.erase(
            std::remove_if(list.begin(), list.end(), [](const EventHandler& h) { return h.Removed(); }),
            list.end());
    }
    m_dirty = false;
}

} // namespace Engine::Event
