// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's place kept in the preferences store between runs.
#include <optional>

#include "Engine/Platform/WindowPlacement.h"

namespace Engine::Storage {
class PreferenceStore;
}

namespace Quillara {

class WindowMemory {
  public:
    static constexpr const char* X = "Window.X";
    static constexpr const char* Y = "Window.Y";
    static constexpr const char* Width = "Window.Width";
    static constexpr const char* Height = "Window.Height";
    static constexpr const char* Fullscreen = "Window.Fullscreen";

    // None when nothing (or no usable size) was kept.
    static std::optional<Engine::Platform::WindowPlacement>
    Load(const Engine::Storage::PreferenceStore& store);
    // Sets the entries and writes the store; false when it could not write.
    static bool Save(Engine::Storage::PreferenceStore& store,
                     const Engine::Platform::WindowPlacement& placement);
};

} // namespace Quillara
