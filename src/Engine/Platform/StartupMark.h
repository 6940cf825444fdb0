// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A named moment of the start-up. In the browser it becomes a performance mark (timed from the
// page's navigation), which the page's measurements read back to show where the time to the first
// frame goes; elsewhere it costs nothing.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine::Platform {

inline void MarkStartup([[maybe_unused]] const char* what) {
#ifdef __EMSCRIPTEN__
    // clang-format off
    EM_ASM({ if (typeof performance === "object" && performance.mark) performance.mark(UTF8ToString($0)); }, what);
    // clang-format on
#endif
}

} // namespace Engine::Platform
