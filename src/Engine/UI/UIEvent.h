// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list of listeners for a UI control's event (a button's click, a toggle's change). Listeners
// are removed by the id AddListener returned, or all at once. A listener may add or remove
// listeners while the event runs; the change applies from the next invocation. Listeners belong
// to the object they were added to: a cloned control starts with none (they would capture the
// original).
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine::UI {

using ListenerId = std::uint64_t;

template <class... Args> class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) {
        m_listeners.clear();
        return *this;
    }

    ListenerId AddListener(Listener listener) {
        const ListenerId id = m_nextId++;
        m_listeners.push_back({id, std::move(listener)});
        return id;
    }
    bool RemoveListener(ListenerId id) {
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it)
            if (it->first == id) {
                m_listeners.erase(it);
                return true;
            }
        return false;
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    std::size_t ListenerCount() const { return m_listeners.size(); }

    void Invoke(Args... args) const {
        if (m_listeners.empty()) return;
        const auto snapshot = m_listeners;
        for (const auto& [id, listener] : snapshot)
            if (listener) listener(args...);
    }

  private:
    std::vector<std::pair<ListenerId, Listener>> m_listeners;
    ListenerId m_nextId = 1;
};

} // namespace Engine::UI
