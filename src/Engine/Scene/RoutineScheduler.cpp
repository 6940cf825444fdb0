// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Scene/RoutineScheduler.h"

#include <algorithm>

namespace Engine::Scene {

// Drives coroutines over frames: Start runs one to its first wait, the wait records where and when
// to continue, and the two resume passes pick up whatever is due. A nested routine shares its
// parent's task, so one task stands for a whole chain of awaits and only the innermost coroutine
// is resumed. Stopping and finishing merely set flags; Sweep later frees the frames, once nothing
// is executing.
Co::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) return p.continuation; // back into the routine that awaited this one
    // The frame stays suspended at its end until Sweep destroys it; the no-op handle returns
    // control to resume() in Run.
    if (p.task) p.task->done = true;
    return Co::noop_coroutine();
}

void Routine::promise_type::WaitAwaiter::await_suspend(Handle h) noexcept {
    RoutineTask* task = promise->task;
    task->scheduler->OnWait(*task, kind, seconds, h);
}

// Hands execution straight to the nested routine. It inherits the task, so a wait at any depth
// reaches the scheduler, and its continuation leads back to the parent when it ends.
Co::coroutine_handle<> Routine::promise_type::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& child = nested.promise();
    child.task = parent.promise().task;
    child.continuation = parent;
    return nested;
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineId RoutineScheduler::Start(const void* owner, Routine routine) {
    if (!routine.Valid()) return 0;
    auto task = std::make_unique<RoutineTask>();
    task->id = m_nextId++;
    task->owner = owner;
    task->scheduler = this;
    task->root = std::move(routine);
    task->root.m_handle.promise().task = task.get();
    task->resumePoint = task->root.m_handle;
    RoutineTask& ref = *task;
    // Stored before the first run so that the routine can already be found and stopped from inside
    // itself. `ref` survives growth of the vector because the task lives on the heap.
    m_tasks.push_back(std::move(task));
    Run(ref);
    // Copied before Sweep, which may free the task.
    const RoutineId id = ref.id;
    const bool finished = ref.done || ref.stopped;
    Sweep();
    return finished ? 0 : id;
}

void RoutineScheduler::Run(RoutineTask& task) {
    task.wait = WaitKind::None;
    // A counter, not a flag, because a running routine may Start another: the inner Run goes 2 to
    // 1, and Sweep stays blocked until the outer one reaches 0.
    ++m_resuming;
    task.resumePoint.resume();
    --m_resuming;
}

void RoutineScheduler::OnWait(RoutineTask& task, WaitKind kind, float seconds, Co::coroutine_handle<> where) {
    // Both deadlines are filled in, but only the one matching `kind` is tested. At frame 10 and
    // time 2.0, a wait of 0.5 seconds stores readyFrame 11 and readyTime 2.5.
    task.wait = kind;
    task.resumePoint = where;
    task.readyFrame = m_frame + 1;
    task.readyTime = m_time + static_cast<double>(seconds);
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& t : m_tasks)
        if (t->id == id) t->stopped = true;
    Sweep();
}

void RoutineScheduler::StopAll(const void* owner) {
    for (auto& t : m_tasks)
        if (t->owner == owner) t->stopped = true;
    Sweep();
}

void RoutineScheduler::StopEverything() {
    for (auto& t : m_tasks)
        t->stopped = true;
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(m_tasks.begin(), m_tasks.end(),
                       [&](const auto& t) { return t->id == id && !t->stopped && !t->done; });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(m_tasks.begin(), m_tasks.end(), [](const auto& t) { return !t->stopped && !t->done; }));
}

std::size_t RoutineScheduler::CountOf(const void* owner) const {
    return static_cast<std::size_t>(std::count_if(m_tasks.begin(), m_tasks.end(), [&](const auto& t) {
        return t->owner == owner && !t->stopped && !t->done;
    }));
}

// Call before ResumeUpdate: frame waits made in the previous frame become due only when the
// counter advances.
void RoutineScheduler::BeginFrame(float deltaTime) {
    ++m_frame;
    m_time += static_cast<double>(deltaTime);
}

void RoutineScheduler::ResumeUpdate() {
    // Index loop: routines started while resuming are appended and wait for their own frame.
    const std::size_t n = m_tasks.size();
    for (std::size_t i = 0; i < n && i < m_tasks.size(); ++i) {
        RoutineTask& t = *m_tasks[i];
        if (t.stopped || t.done) continue;
        const bool ready = (t.wait == WaitKind::Frame && t.readyFrame <= m_frame) ||
                           (t.wait == WaitKind::Seconds && t.readyTime <= m_time);
        if (ready) Run(t);
    }
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const std::size_t n = m_tasks.size();
    // Each task is visited once, so a routine that waits for the end of frame again continues in
    // the next pass, not in this one.
    for (std::size_t i = 0; i < n && i < m_tasks.size(); ++i) {
        RoutineTask& t = *m_tasks[i];
        if (t.stopped || t.done || t.wait != WaitKind::EndOfFrame) continue;
        Run(t);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    // A routine may stop itself or others while it runs; frames are destroyed only once no
    // coroutine is executing.
    if (m_resuming > 0) return;
    // Dead tasks leave m_tasks before any frame is destroyed, so a destructor that calls Stop, and
    // so Sweep again, finds a consistent list. The stable partition keeps survivors in start
    // order.
    std::vector<std::unique_ptr<RoutineTask>> dead;
    auto keep = std::stable_partition(m_tasks.begin(), m_tasks.end(),
                                      [](const auto& t) { return !t->stopped && !t->done; });
    for (auto it = keep; it != m_tasks.end(); ++it)
        dead.push_back(std::move(*it));
    m_tasks.erase(keep, m_tasks.end());
    dead.clear(); // destroying a frame may run destructors that stop other routines: safe now
}

} // namespace Engine::Scene
