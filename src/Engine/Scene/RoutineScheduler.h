// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs routines for their owners. The frame calls BeginFrame (with the frame's game-time delta),
// ResumeUpdate after the component updates, and ResumeEndOfFrame after presenting.
// A NextFrame wait made during frame F resumes in frame F+1; a WaitSeconds wait resumes in the
// first ResumeUpdate at or after its game time.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Scene/Routine.h"

namespace Engine::Scene {

using RoutineId = std::uint64_t;

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait; returns 0 when it finished right away.
    RoutineId Start(const void* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const void* owner);
    void StopEverything();
    bool IsRunning(RoutineId id) const;
    std::size_t Count() const;
    std::size_t CountOf(const void* owner) const;

    void BeginFrame(float deltaTime);
    void ResumeUpdate();
    void ResumeEndOfFrame();

    std::uint64_t Frame() const { return m_frame; }
    double Time() const { return m_time; }

    // Called by the coroutine machinery.
    void OnWait(RoutineTask& task, WaitKind kind, float seconds, Co::coroutine_handle<> where);

  private:
    void Run(RoutineTask& task);
    void Sweep();

    std::vector<std::unique_ptr<RoutineTask>> m_tasks;
    std::uint64_t m_nextId = 1;
    std::uint64_t m_frame = 0;
    double m_time = 0.0;
    int m_resuming = 0;
};

} // namespace Engine::Scene
