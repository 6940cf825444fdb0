// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every asynchronous operation of the package manager. Work may run on worker threads,
// but an operation only changes its visible state, and calls its completion callbacks, when the
// main-thread pump (AssetSystem::Update, once per frame) steps it.
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace Engine::Assets {

enum class EOperationStatus { None, Processing, Succeed, Failed };

class AsyncOperationBase {
  public:
    using Completed = std::function<void(AsyncOperationBase&)>;
    virtual ~AsyncOperationBase() = default;

    EOperationStatus Status() const { return m_status; }
    bool IsDone() const {
        return m_status == EOperationStatus::Succeed || m_status == EOperationStatus::Failed;
    }
    const std::string& Error() const { return m_error; }
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }

    // Called on the main thread when the operation ends; at once if it has ended already.
    void OnCompleted(Completed callback);

    // The pump's step; returns whether the operation has ended.
    bool Step();

  protected:
    AsyncOperationBase() : m_status(EOperationStatus::Processing) {}
    // Polls the work; calls Finish once it is over.
    virtual void InternalUpdate() = 0;
    void Finish(bool succeeded, std::string error = {});

  private:
    EOperationStatus m_status;
    std::string m_error;
    std::vector<Completed> m_callbacks;
};

// Whether a future from the worker pool has its value.
template <typename T> bool IsReady(const std::future<T>& f) {
    return f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace Engine::Assets
