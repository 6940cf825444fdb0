// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the script runner needs from a running game: a snapshot of what is shown, input for the
// frame about to run, and screenshots. The engine's adapter implements it over the scene, the UI
// toolkit and the renderer; tests implement it with a plain fake.
#include <string>

#include "Engine/Automation/ViewNode.h"

namespace Engine::Automation {

class AutomationTarget {
  public:
    virtual ~AutomationTarget() = default;

    virtual ViewForest Snapshot() = 0;
    // Whether a press at the centre of a UI node of this frame's snapshot reaches that node rather
    // than something drawn over it. Asked only of the few nodes a tap chooses between.
    virtual bool Reaches(const ViewNode& node) {
        (void)node;
        return true;
    }
    // Asks a long list (a node with VirtualRows) to make its row `row` for a coming frame.
    virtual void RevealRow(std::uint64_t list, std::size_t row) {
        (void)list;
        (void)row;
    }

    // Touch 0 in logical canvas coordinates, for the frame about to run.
    virtual void PressTouch(float x, float y) = 0;
    virtual void MoveTouch(float x, float y) = 0;
    virtual void ReleaseTouch(float x, float y) = 0;
    // The back key counts as released in the frame about to run.
    virtual void ReleaseBackKey() = 0;
    // A key (a name ScriptParser::KeyNames lists, not "back") counts as pressed in the frame
    // about to run.
    virtual void PressKey(const std::string& name) { (void)name; }
    // A close request of the window arrives with the frame about to run.
    virtual void RequestWindowClose() {}

    // Asks for the frame about to run to be written to path once it is drawn; the outcome is
    // read back on the next frame (true, or false with a reason).
    virtual void RequestScreenshot(const std::string& path) = 0;
    virtual bool ScreenshotResult(std::string& error) = 0;
};

} // namespace Engine::Automation
