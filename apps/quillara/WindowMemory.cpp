// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowMemory.h"

#include <algorithm>
#include <cstdint>

#include "Engine/Storage/PreferenceStore.h"

namespace Quillara {
namespace {

// Anything stored is outside data: kept within what a window coordinate can be.
int Coordinate(std::int64_t value) {
    // Clamped while still 64 bits wide: 5000000000 becomes 1000000, where a bare cast would give
    // 705032704.
    return static_cast<int>(std::clamp<std::int64_t>(value, -1000000, 1000000));
}

} // namespace

std::optional<Engine::Platform::WindowPlacement>
WindowMemory::Load(const Engine::Storage::PreferenceStore& store) {
    // Only the size entries decide whether a place was kept; the position and the fullscreen flag
    // are read without a check.
    if (!store.HasKey(Width) || !store.HasKey(Height)) return std::nullopt;
    Engine::Platform::WindowPlacement p;
    p.x = Coordinate(store.GetInt(X));
    p.y = Coordinate(store.GetInt(Y));
    p.width = Coordinate(store.GetInt(Width));
    p.height = Coordinate(store.GetInt(Height));
    p.fullscreen = store.GetInt(Fullscreen) != 0;
    // The clamp lets zero and negative sizes through (a stored -5 stays -5), so they are refused
    // here.
    if (p.width <= 0 || p.height <= 0) return std::nullopt;
    return p;
}

bool WindowMemory::Save(Engine::Storage::PreferenceStore& store,
                        const Engine::Platform::WindowPlacement& placement) {
    store.SetInt(X, placement.x);
    store.SetInt(Y, placement.y);
    store.SetInt(Width, placement.width);
    store.SetInt(Height, placement.height);
    // Load takes any value but 0 as fullscreen.
    store.SetInt(Fullscreen, placement.fullscreen ? 1 : 0);
    return store.Save();
}

} // namespace Quillara
