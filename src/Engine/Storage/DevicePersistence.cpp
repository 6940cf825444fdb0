// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Storage/DevicePersistence.h"

#include "Engine/Core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <utility>

namespace Engine::Storage {
namespace {

// The page's one thread both starts the copies and hears how they ended.
std::optional<std::string>& LastFailure() {
    static std::optional<std::string> failure;
    return failure;
}

struct Lost {
    const void* owner = nullptr;
    CopyLostListener listener;
};
Lost& Listener() {
    static Lost lost;
    return lost;
}

} // namespace

void PersistToDevice() {
#ifdef __EMSCRIPTEN__
    // The page copies the whole folder in one IndexedDB transaction (see the web page's shell) and
    // calls quillara_device_copy_ended when it is over.
    // clang-format off
    EM_ASM({ if (typeof Module.quillaraPersist === "function") Module.quillaraPersist(); });
    // clang-format on
#endif
}

// The log tells at once; the game hears it through the listener (a save it reported as saved is
// told as lost) and at its next write.
void DeviceCopyEnded(bool kept, const std::string& error) {
    auto& failure = LastFailure();
    if (kept) {
        if (failure) Engine::Log::Info("the device keeps the files again");
        failure.reset();
        return;
    }
    const bool first = !failure;
    failure = error.empty() ? std::string("the device did not say why") : error;
    if (!first) return;
    Engine::Log::Error("the device did not keep the files written last: " + *failure);
    if (Listener().listener) Listener().listener(*failure);
}

void SetCopyLostListener(const void* owner, CopyLostListener listener) {
    Listener() = {owner, std::move(listener)};
}

void ClearCopyLostListener(const void* owner) {
    if (Listener().owner == owner) Listener() = {};
}

std::optional<std::string> DeviceCopyFailure() {
    return LastFailure();
}

} // namespace Engine::Storage

#ifdef __EMSCRIPTEN__
// Called by the page when a copy of the player's folder to IndexedDB has ended.
extern "C" EMSCRIPTEN_KEEPALIVE void quillara_device_copy_ended(int kept, const char* error) {
    Engine::Storage::DeviceCopyEnded(kept != 0, error ? error : "");
}
#endif
