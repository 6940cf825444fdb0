// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks a text the player reads that this code hands on in the source language (a notice the
// game's rules raise, a name in a catalogue): the screen that shows it looks it up in the
// player's language, its Chinese text being its key. The build lists every text marked so (or
// passed to Tr) as the keys every language must have.
namespace Engine::Core {

constexpr const char* TextKey(const char* key) {
    return key;
}

} // namespace Engine::Core
