// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The developer console overlay: when its window is active, the frame loop draws it after
// everything else, showing the measured frame rate and the most recent developer log lines.
// This class decides what the overlay says; drawing is the renderer's business.
#include <cstddef>
#include <string>
#include <vector>

namespace Engine::Framework {

class BaseComponent;

class DebuggerComponent {
  public:
    static constexpr std::size_t DefaultLineCount = 24;

    explicit DebuggerComponent(const BaseComponent& base) : m_base(base) {}

    bool ActiveWindow() const { return m_active; }
    void SetActiveWindow(bool active) { m_active = active; }

    // The overlay's lines, top to bottom: the frame rate, then the newest log lines (oldest of
    // them first), errors marked.
    std::vector<std::string> OverlayLines(std::size_t logLines = DefaultLineCount) const;

  private:
    const BaseComponent& m_base;
    bool m_active = false;
};

} // namespace Engine::Framework
