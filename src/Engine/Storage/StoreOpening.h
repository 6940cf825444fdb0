// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A store opened on a thread of its own from construction on (SQLite reads every entry then)
// while start-up goes on; with no thread to spare it is opened at once. Wait gives the store once
// it is open, logging `failure` and the store's error when it could not be; the destructor waits
// too, so a failure nobody asked about is still logged, and the store must outlive this.
#include <future>
#include <string>
#include <system_error>
#include <utility>

#include "Engine/Core/Async.h"
#include "Engine/Core/Log.h"

namespace Engine::Storage {

template <class Store> class StoreOpening {
  public:
    StoreOpening(Store& store, std::string failure) : m_store(store), m_failure(std::move(failure)) {
        try {
            m_opened = Engine::Core::AsyncOrNow([&store] { return store.Open(); });
        } catch (const std::system_error&) {
            std::promise<bool> now;
            now.set_value(store.Open());
            m_opened = now.get_future();
        }
    }
    ~StoreOpening() { Wait(); }
    StoreOpening(const StoreOpening&) = delete;
    StoreOpening& operator=(const StoreOpening&) = delete;

    Store& Wait() {
        if (m_opened.valid() && !m_opened.get()) Engine::Log::Error(m_failure + m_store.LastError());
        return m_store;
    }

  private:
    Store& m_store;
    std::string m_failure;
    std::future<bool> m_opened;
};

} // namespace Engine::Storage
