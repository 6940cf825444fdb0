// SPDX-License-Identifier: GPL-3.0-or-later
#include "UIFixture.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/TemplateLoader.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Engine/UI/UIInspector.h"

namespace UITest {
namespace {

using Engine::Scene::TemplateLoader;

// A small form as a layout file declares it: a dialog with a title, a list and an exit button.
constexpr const char* kDialog = R"({
  "name": "DialogUI",
  "components": [
    {"type": "RectTransform", "properties": {"stretch": true}},
    {"type": "Canvas", "properties": {"sortingOrder": 3, "overrideSorting": true}},
    {"type": "CanvasGroup", "properties": {"alpha": 1}}
  ],
  "children": [
    {"name": "Panel", "components": [
        {"type": "RectTransform", "properties": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [600, 400]}},
        {"type": "Image", "properties": {"color": [0.9, 0.9, 0.9, 1], "type": "Sliced", "border": 8}}
      ],
      "children": [
        {"name": "TitleText", "components": [
            {"type": "RectTransform", "properties": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 60]}},
            {"type": "Label", "properties": {"text": "<color=#ff0000ff>标题</color>", "fontSize": 32, "alignment": "MiddleCenter"}}
        ]},
        {"name": "Exit", "components": [
            {"type": "RectTransform", "properties": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [60, 60]}},
            {"type": "Image", "properties": {"color": "red"}},
            {"type": "Button", "properties": {}}
        ]},
        {"name": "Tabs", "components": [
            {"type": "RectTransform", "properties": {"stretch": true}},
            {"type": "ToggleGroup", "properties": {"allowSwitchOff": false}}
          ],
          "children": [
            {"name": "AntToggle", "components": [
                {"type": "RectTransform", "properties": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [100, 40]}},
                {"type": "Image", "properties": {}},
                {"type": "Toggle", "properties": {"isOn": true, "group": "Panel/Tabs"}}
            ]}
        ]}
      ]
    }
  ]
})";

// Adds no state of its own; a separate name is all it gives the loader tests, which take the
// world, the pointer and the UI from the fixture.
class Templates : public UIFixture {};

// Runs one form through the whole path: JSON text, a parsed object tree, a clone placed in the
// world, then layout, pointer input, text and drawing. The lookups go by child names from the
// form's root, so renaming an object in kDialog breaks them.
TEST_F(Templates, LayoutFileBuildsAWorkingForm) {
    const auto result = TemplateLoader().Parse(kDialog, "DialogUI.qobj");
    // Stops the test here on failure, because the next line dereferences result.root; the loader's
    // own message is printed as the reason.
    ASSERT_TRUE(result) << result.error;
    // The world gets a clone and the parsed tree stays with the result. Everything checked below
    // is therefore the clone, including its reference from toggle to group.
    GameObject& form = world.AddRoot(result.root->Clone());
    GameObject* exit = form.Find("Panel/Exit");
    ASSERT_NE(exit, nullptr);
    int closed = 0;
    exit->GetComponent<Engine::UI::Button>()->onClick.AddListener([&] { ++closed; });
    const auto rect = Engine::UI::UIInspector::ScreenRect(*exit);
    ASSERT_TRUE(rect);
    // The panel is 600 by 400 in the middle of a 1280 by 720 screen, so it spans x 340 to 940 and
    // y 160 to 560. Exit has its anchor and pivot at the top right corner, so its right edge is
    // 940 and its left edge 940 - 60 = 880, with its top at 160.
    EXPECT_EQ(*rect, (Rect{880, 160, 60, 60}));
    EXPECT_TRUE(Engine::UI::UIInspector::TakesPointer(*exit));
    Tap(rect->Center());
    EXPECT_EQ(closed, 1);
    // The label's source text carries a colour tag; the plain text must have only the characters
    // between the tags.
    EXPECT_EQ(Engine::UI::UIInspector::PlainText(*form.Find("Panel/TitleText")), "标题");
    auto* toggle = form.Find("Panel/Tabs/AntToggle")->GetComponent<Engine::UI::Toggle>();
    // The layout names the group by the path "Panel/Tabs" from the form's root. After cloning, the
    // toggle must point at the group inside the clone, not at the one in the parsed tree.
    EXPECT_EQ(toggle->Group(), form.Find("Panel/Tabs")->GetComponent<Engine::UI::ToggleGroup>());
    const auto ranks = UI().DrawRanks();
    // Exit is a child of Panel, so it must rank higher, which means drawn later and on top. The
    // at() calls throw if either object has no rank.
    EXPECT_GT(ranks.at(exit->InstanceId()), ranks.at(form.Find("Panel")->InstanceId()));
    Render();
}

TEST_F(Templates, BadPropertiesFailTheLoadWithAReason) {
    struct Case {
        const char* properties;
        const char* reason;
    };
    // Each reason is a piece of text the error must contain, so that a layout's author can find
    // the bad entry. The cases cover an unknown key, wrong types, unknown words for a choice,
    // lists and colours of the wrong length, a path that finds no object, and 1e300, which a
    // double holds but a float cannot.
    const Case cases[] = {
        {R"({"type": "Label", "properties": {"txt": "x"}})", "unknown property 'txt'"},
        {R"({"type": "Label", "properties": {"fontSize": "big"}})", "fontSize"},
        {R"({"type": "Label", "properties": {"alignment": "Sideways"}})", "alignment"},
        {R"({"type": "Image", "properties": {"color": "#12"}})", "colour"},
        {R"({"type": "RectTransform", "properties": {"sizeDelta": [1]}})", "sizeDelta"},
        {R"({"type": "RectTransform", "properties": {"sizeDelta": [1e300, 1]}})", "sizeDelta"},
        {R"({"type": "Canvas", "properties": {"sortingOrder": 1.5}})", "sortingOrder"},
        {R"({"type": "Toggle", "properties": {"group": "Nowhere"}})", "Nowhere"},
        {R"({"type": "ScrollRect", "properties": {"content": 7}})", "content"},
        {R"({"type": "GridLayoutGroup", "properties": {"constraint": "Diagonal"}})", "constraint"},
    };
    for (const Case& c : cases) {
        // Wraps the component in an object with no children, so apart from the one bad property
        // the template is well formed and a path such as "Nowhere" has nothing to match.
        const std::string text = std::string(R"({"name": "X", "components": [)") + c.properties + "]}";
        const auto result = TemplateLoader().Parse(text, "bad.qobj");
        EXPECT_FALSE(result) << c.properties;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
}

} // namespace
} // namespace UITest
