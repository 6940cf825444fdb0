// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work on a thread of its own where there are threads, otherwise done at once on the calling
// thread. A browser page built without threads has none, and there std::async with
// launch::async does not fail cleanly: the library waits, forever, for the thread it could not
// start.
#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

namespace Engine::Core {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool ThreadsAvailable = false;
#else
inline constexpr bool ThreadsAvailable = true;
#endif

// std::async(std::launch::async, f), or, without threads, f's result (or exception) in a future
// that is ready when this returns.
template <class F> auto AsyncOrNow(F&& f) -> std::future<std::invoke_result_t<std::decay_t<F>>> {
    using R = std::invoke_result_t<std::decay_t<F>>;
    if constexpr (ThreadsAvailable) {
        return std::async(std::launch::async, std::forward<F>(f));
    } else {
        std::packaged_task<R()> task(std::forward<F>(f));
        auto future = task.get_future();
        task();
        return future;
    }
}

// For work that must run beside the caller (it waits for the caller): std::async, or
// std::system_error where no thread can be had.
template <class F> auto AsyncBeside(F&& f) -> std::future<std::invoke_result_t<std::decay_t<F>>> {
    if constexpr (!ThreadsAvailable)
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return std::async(std::launch::async, std::forward<F>(f));
}

} // namespace Engine::Core
