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

EventService::~EventService() { ClearQueue(); }

bool EventService::Subscribe(int id, const EventHandler& handler) {
    if (Check(id, handler)) {
        Log::Error("Event handler is already subscribed to event '" + std::to_string(id) + "'.");
        return false;
    }
    m_handlers[id].push_back(handler);
    return true;
}

bool EventService::Unsubscribe(int id, const EventHandler& handler) {
    auto it = m_handlers.find(id);
    if (it != m_handlers.end()) {
        for (auto& h : it->second) {
            if (h.m_removed || !h.SameAs(handler)) continue;
            // During delivery the slot is only marked, so indices held by the pass stay valid.
            h.m_removed = true;
            m_dirty = true;
            if (m_delivering == 0) Compact();
            return true;
        }
    }
    Log::Error("Event handler is not subscribed to event '" + std::to_string(id) + "'.");
    return false;
}

bool EventService::Check(int id, const EventHandler& handler) const {
    auto it = m_handlers.find(id);
    if (it == m_handlers.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const EventHandler& h) { return !h.m_removed && h.SameAs(handler); });
}

std::size_t EventService::HandlerCount(int id) const {
    auto it = m_handlers.find(id);
    if (it == m_handlers.end()) return 0;
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const EventHandler& h) { return !h.m_removed; }));
}

bool EventService::Fire(Sender sender, EventArgs* e) {
    if (e == nullptr) {
        Log::Error("Event is invalid.");
        return false;
    }
    m_queue.push_back({sender, e});
    return true;
}

void EventService::Update() {
    if (m_delivering > 0) return; // one pass at a time; a nested call would reorder the queue
    ++m_delivering;
    while (!m_queue.empty()) {
        Queued q = m_queue.front();
        m_queue.pop_front();
        const int id = q.args->Id();
        auto it = m_handlers.find(id);
        if (it != m_handlers.end()) {
            // Rehashing keeps element addresses, so the list pointer survives new subscriptions;
            // re-read the list every step, since a handler may subscribe (and reallocate) it.
            const std::vector<EventHandler>* list = &it->second;
            for (std::size_t i = 0; i < list->size(); ++i) {
                const EventHandler h = (*list)[i];
                if (h.m_removed) continue;
                h.Invoke(q.sender, *q.args);
            }
        }
        q.args->Release();
    }
    --m_delivering;
    if (m_dirty) Compact();
}

void EventService::ClearQueue() {
    while (!m_queue.empty()) {
        EventArgs* e = m_queue.front().args;
        m_queue.pop_front();
        e->Release();
    }
}

void EventService::Compact() {
    for (auto& [id, list] : m_handlers) {
        list.erase(std::remove_if(list.begin(), list.end(), [](const EventHandler& h) { return h.m_removed; }),
                   list.end());
    }
    m_dirty = false;
}

} // namespace Engine::Event
