// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A snapshot of one shown object as the automation driver sees it: the driver takes a fresh
// snapshot of the shown trees whenever it looks for something, so nothing here outlives a frame.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Automation {

struct ViewNode {
    std::string Name;
    std::vector<ViewNode> Children; // shown children only, in sibling order
    std::vector<std::string> Components;
    bool TakesPointer = false; // a UI element that receives presses, or an object with a collider
    bool HasLabel = false;
    std::string Text;           // the label's text without markup
    bool TextOverflows = false; // the label's text, as last drawn, spills out of its box
    float CenterX = 0.0f;       // logical canvas coordinates of the object's centre
    float CenterY = 0.0f;
    long long DrawRank = 0; // larger is drawn later, so on top
    bool OnUI = false;      // a UI element: a press at its centre may land on something drawn over it
    std::uint64_t Id = 0;   // the object's, for asking the target about it within the same frame
    // A long list makes objects only for its rows in view: its node says how many rows it has, and
    // each row's node says which row it is, so that "Row[N]" means the list's row N.
    std::size_t VirtualRows = 0;
    std::optional<long long> Place;
};

// The shown trees below each root: the UI group roots ("Top", "Default", "Dialog") and the
// scene's top-level objects.
using ViewForest = std::vector<ViewNode>;

} // namespace Engine::Automation
