// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Storage/DevicePersistence.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine::Storage {

void PersistToDevice() {
#ifdef __EMSCRIPTEN__
    // The page copies the whole folder in one IndexedDB transaction (see the web page's shell).
    // clang-format off
    EM_ASM({ if (typeof Module.quillaraPersist === "function") Module.quillaraPersist(); });
    // clang-format on
#endif
}

} // namespace Engine::Storage
