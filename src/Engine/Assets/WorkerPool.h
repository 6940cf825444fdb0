// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A few threads for the package manager's blocking work (file reads, downloads). Higher priority
// runs first, equal priorities in submission order. Stopping drops queued work, tells running work
// to give up (Cancelled()) and joins. Where no thread can be started, a job runs when submitted.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace Engine::Assets {

class WorkerPool {
  public:
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    template <typename F> auto Submit(int priority, F job) -> std::future<decltype(job())> {
        using R = decltype(job());
        auto task = std::make_shared<std::packaged_task<R()>>(std::move(job));
        auto future = task->get_future();
        Push(priority, [task] { (*task)(); });
        return future;
    }

    void Stop();
    const std::atomic<bool>& Cancelled() const { return m_stopping; }

  private:
    struct Item {
        int priority;
        std::uint64_t seq;
        std::function<void()> job;
        bool operator<(const Item& o) const {
            return priority != o.priority ? priority < o.priority : seq > o.seq;
        }
    };
    void Push(int priority, std::function<void()> job);
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::priority_queue<Item> m_queue;
    std::uint64_t m_seq = 0;
    std::atomic<bool> m_stopping{false};
    std::vector<std::thread> m_threads;
    bool m_inline = false;
};

} // namespace Engine::Assets
