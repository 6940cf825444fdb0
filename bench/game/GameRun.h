// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real game, headless, in a fresh data folder, driven by a script; the benchmark gets the
// frame loop once everything is set up and steps it itself. The built-in package lies beside the
// benchmark program (the build links it there), so the game loads as it does for a player.
#include <functional>

namespace Engine::Platform {
class FrameLoop;
}

namespace GameBench {

// Runs `body` with the loop; returns the game's exit code.
int RunGame(const char* script, const std::function<void(Engine::Platform::FrameLoop&)>& body);

// The resident and peak memory of this process, in bytes; ResetPeakMemory starts a new peak.
long long ResidentBytes();
long long PeakResidentBytes();
void ResetPeakMemory();

} // namespace GameBench
