// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/WorkerPool.h"

#include <system_error>

namespace Engine::Assets {

WorkerPool::WorkerPool(unsigned threads) {
    if (threads == 0) threads = 1;
    try {
        for (unsigned i = 0; i < threads; ++i)
            m_threads.emplace_back([this] { Run(); });
    } catch (const std::system_error&) {
        // No threads to be had (a browser page): what the pool is given runs on submission.
        if (m_threads.empty()) m_inline = true;
    }
}

WorkerPool::~WorkerPool() {
    Stop();
}

void WorkerPool::Push(int priority, std::function<void()> job) {
    if (m_inline) {
        if (!m_stopping) job();
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) return; // the future reports a broken promise; nobody waits on it any more
        m_queue.push({priority, m_seq++, std::move(job)});
    }
    m_wake.notify_one();
}

void WorkerPool::Stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Dropping a job destroys its packaged task, so its future throws broken_promise instead
        // of waiting for ever.
        while (!m_queue.empty())
            m_queue.pop();
    }
    m_wake.notify_all();
    for (auto& t : m_threads)
        if (t.joinable()) t.join();
    m_threads.clear();
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) return;
            // top() is const, but moving the job out leaves priority and seq alone, so pop still
            // orders the heap correctly.
            job = std::move(const_cast<Item&>(m_queue.top()).job);
            m_queue.pop();
        }
        job();
    }
}

} // namespace Engine::Assets
