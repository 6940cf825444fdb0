// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Routines: work that spans frames, written as C++20 coroutines.
//
//   Engine::Scene::Routine Fade(Form& f) {
//       while (...) { ...; co_await Engine::Scene::NextFrame{}; }
//       co_await Engine::Scene::WaitSeconds{0.3f};   // game time
//       co_await OtherRoutine();                      // runs it to its end
//   }
//
// A Routine does nothing until a RoutineScheduler starts it on an owner; it then runs at once up
// to its first wait. Stopping (the routine, or everything of its owner) destroys the coroutine
// frame at its wait point, so a stopped routine never touches its owner again.
#include "Engine/Scene/Coroutine.h"
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine::Scene {

class RoutineScheduler;
struct RoutineTask;

enum class WaitKind { None, Frame, Seconds, EndOfFrame };

struct NextFrame {};
struct WaitSeconds {
    float seconds;
};
struct EndOfFrame {};

class Routine {
  public:
    struct promise_type;
    using Handle = Co::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;         // the running top-level routine
        Co::coroutine_handle<> continuation; // the routine that awaits this one, if nested

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        Co::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            Co::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        struct WaitAwaiter {
            promise_type* promise;
            WaitKind kind;
            float seconds;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle h) noexcept;
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(NextFrame) { return {this, WaitKind::Frame, 0.0f}; }
        WaitAwaiter await_transform(WaitSeconds w) { return {this, WaitKind::Seconds, w.seconds}; }
        WaitAwaiter await_transform(EndOfFrame) { return {this, WaitKind::EndOfFrame, 0.0f}; }

        // The awaited Routine is a temporary of the co_await expression, so it owns the nested
        // frame for as long as the awaiter needs it.
        struct NestedAwaiter {
            Co::coroutine_handle<promise_type> nested;
            bool await_ready() const noexcept { return !nested || nested.done(); }
            Co::coroutine_handle<> await_suspend(Handle parent) noexcept;
            void await_resume() const noexcept {}
        };
        NestedAwaiter await_transform(Routine&& nested);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_handle); }

  private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : m_handle(h) {}
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

inline Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    return {nested.m_handle};
}

// One started top-level routine, as the scheduler tracks it.
struct RoutineTask {
    std::uint64_t id = 0;
    const void* owner = nullptr;
    Routine root;
    Co::coroutine_handle<> resumePoint; // innermost suspended coroutine
    WaitKind wait = WaitKind::None;
    std::uint64_t readyFrame = 0;
    double readyTime = 0.0;
    bool stopped = false;
    bool done = false;
    RoutineScheduler* scheduler = nullptr;
};

} // namespace Engine::Scene
