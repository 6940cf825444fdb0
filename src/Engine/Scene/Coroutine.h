// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coroutine types under one name. Clang 14's libc++ (the web build's) has them only as
// <experimental/coroutine>, where that compiler also looks for them; every other toolchain has
// <coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace Engine::Scene::Co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
} // namespace Engine::Scene::Co
#else
#include <experimental/coroutine>
namespace Engine::Scene::Co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace Engine::Scene::Co
#endif
