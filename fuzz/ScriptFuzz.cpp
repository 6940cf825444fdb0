// SPDX-License-Identifier: GPL-3.0-or-later
// The automation script parser and the selector: any script text parses or fails with a
// "script:LINE:" message, and every selector a script names parses or fails and then matches
// against a small view forest without crashing.
#include "Engine/Automation/ScriptParser.h"
#include "Engine/Automation/Selector.h"
#include "FuzzInput.h"

namespace {

using namespace Engine::Automation;

const ViewForest& Forest() {
    static const ViewForest forest = [] {
        ViewNode button{.Name = "StartGameButton",
                        .Components = {"Button"},
                        .TakesPointer = true,
                        .HasLabel = true,
                        .Text = "开始游戏"};
        ViewNode panel{.Name = "Panel", .Children = {button, button}, .Components = {"RectTransform"}};
        ViewNode form{.Name = "MainUI", .Children = {panel}, .Components = {"Canvas"}};
        return ViewForest{ViewNode{.Name = "Default", .Children = {form}}, ViewNode{.Name = "Top"},
                          ViewNode{.Name = "Game", .Children = {panel}}};
    }();
    return forest;
}

void Select(std::string_view path) {
    std::string error;
    auto selector = Selector::Parse(path, &error);
    if (!selector) {
        Fuzz::Require(!error.empty(), "a refused selector says why");
        return;
    }
    auto found = selector->Match(Forest());
    (void)found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    ParsedScript script = ScriptParser::Parse(text);
    if (!script.Ok()) Fuzz::Require(script.Error.rfind("script:", 0) == 0, "parse errors name their line");
    for (const ScriptCommand& c : script.Commands)
        if (!c.Selector.empty()) Select(c.Selector);
    if (size < 512) Select(text);
    (void)ScriptParser::Unescape(text);
    return 0;
}
