// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameRun.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "Engine/Automation/LaunchOptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/FrameLoop.h"
#include "GameApplication.h"

namespace GameBench {

// Starts the game on a temporary data folder named after the process id, lets the body step its
// frame loop, and removes the folder before and after, so no run sees saved data from another. The
// memory functions below read and reset the kernel's figures for this process through /proc, so
// they depend on Linux.
int RunGame(const char* script, const std::function<void(Engine::Platform::FrameLoop&)>& body) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto data = std::filesystem::temp_directory_path() / ("quillara-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    const std::string dataText = data.string();
    const char* args[] = {"quillara",   "--headless",     "--seed",   "1",
                          "--data-dir", dataText.c_str(), "--script", script};
    // The count must match the entries in args.
    auto parsed = Engine::Automation::ParseCommandLine(8, args);
    const int rc =
        Quillara::GameApplication::Run(parsed.Options, std::cerr, [&](Engine::Platform::FrameLoop& loop) {
            Engine::Log::SetEchoToStderr(false);
            body(loop);
            return 0;
        });
    std::filesystem::remove_all(data);
    return rc;
}

namespace {
// The name includes its colon, as keys are compared whole: "VmRSS: 2048 kB" gives 2097152. A field
// that is not found gives 0.
long long StatusField(const char* name) {
    std::ifstream in("/proc/self/status");
    std::string key;
    long long kb = 0;
    while (in >> key) {
        if (key == name) {
            in >> kb;
            return kb * 1024;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}
} // namespace

long long ResidentBytes() {
    return StatusField("VmRSS:");
}

long long PeakResidentBytes() {
    return StatusField("VmHWM:");
}

void ResetPeakMemory() {
    // Writing 5 sets the kernel's peak back to the current resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace GameBench
