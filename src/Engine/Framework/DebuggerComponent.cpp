// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/DebuggerComponent.h"

#include <cstdio>

#include "Engine/Core/Log.h"
#include "Engine/Framework/BaseComponent.h"

namespace Engine::Framework {

// Builds the console's text afresh on each call from the base component's frame rates and the tail
// of the recent log.
std::vector<std::string> DebuggerComponent::OverlayLines(std::size_t logLines) const {
    std::vector<std::string> lines;
    char fps[64];
    std::snprintf(fps, sizeof fps, "FPS %.1f / %d", static_cast<double>(m_base.MeasuredFrameRate()),
                  m_base.FrameRate());
    lines.emplace_back(fps);
    const auto recent = Log::Recent();
    // Comparing first keeps the unsigned subtraction from wrapping: 30 entries with a limit of 24
    // start at 6, while 10 entries start at 0.
    const std::size_t start = recent.size() > logLines ? recent.size() - logLines : 0;
    for (std::size_t i = start; i < recent.size(); ++i)
        lines.push_back((recent[i].level == Log::Level::Error ? "[error] " : "") + recent[i].text);
    return lines;
}

} // namespace Engine::Framework
