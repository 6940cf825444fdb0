// SPDX-License-Identifier: GPL-3.0-or-later
// Forms as the game builds them, in an offscreen frame loop: a logic that sorts its canvases by
// group depth and place, fades out over game time before asking the service to close it, a list
// whose rows are pooled, and a pick-one form whose toggles are pooled in a toggle group.
#include "Engine/Framework/OffscreenGame.h"
#include "Engine/Framework/UI/UIFormLogic.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Routine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Scene::GameObject;
using Engine::UI::Canvas;
using Engine::UI::CanvasGroup;

const std::string ListForm = "Assets/Game/UI/UIForm/ListUI.qobj";
const std::string DialogForm = "Assets/Game/UI/UIForm/DialogUI.qobj";
const std::string ChooseForm = "Assets/Game/UI/UIForm/ChooseUI.qobj";

// Canvas 3 on the form, a nested canvas 5 above it, an "Exit" button, a list with a row template.
const char* ListLayout = R"({"name": "L",
  "components": [{"type": "RectTransform", "properties": {"stretch": true}},
                 {"type": "Canvas", "properties": {"sortingOrder": 3}}],
  "children": [
    {"name": "Panel", "components": [{"type": "RectTransform", "properties": {"stretch": true}}],
     "children": [
       {"name": "Exit", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
       {"name": "Content", "components": [{"type": "RectTransform", "properties": {"stretch": true}},
                                          {"type": "VerticalLayoutGroup"}],
        "children": [{"name": "Item", "components": [{"type": "RectTransform"},
                                                     {"type": "Label", "properties": {"text": "row"}}]}]}]},
    {"name": "Popup", "components": [{"type": "RectTransform"},
                                      {"type": "Canvas", "properties": {"sortingOrder": 8, "overrideSorting": true}}]}
  ]})";
const char* DialogLayout = R"({"name": "D",
  "components": [{"type": "RectTransform", "properties": {"stretch": true}}, {"type": "Canvas"}],
  "children": [{"name": "Panel", "components": [{"type": "RectTransform"}],
                "children": [{"name": "Exit", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                                             {"type": "Button"}]}]}]})";
const char* ChooseLayout = R"({"name": "C",
  "components": [{"type": "RectTransform", "properties": {"stretch": true}}, {"type": "Canvas"}],
  "children": [{"name": "Group", "components": [{"type": "RectTransform", "properties": {"stretch": true}},
                                                {"type": "ToggleGroup"}, {"type": "VerticalLayoutGroup"}],
                "children": [{"name": "Toggle", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                                               {"type": "Toggle"}]}]}]})";

int g_inits = 0;

// What every form of the game shares: own canvas sorted by group and place, an opacity that a
// close request fades out over 0.3 s of game time before the form is closed, an "Exit" button.
class FadingForm : public Engine::Framework::UI::UIFormLogic {
  public:
    static constexpr float FadeTime = 0.3f;
    Engine::Framework::UI::UIComponent* service = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    int originalDepth = 0;

    void OnInit(const Engine::Framework::UserData&) override {
        ++g_inits;
        canvas = Object()->GetComponent<Canvas>();
        canvas->overrideSorting = true;
        originalDepth = canvas->sortingOrder;
        group = Object()->GetComponent<CanvasGroup>();
        if (!group) group = &Object()->AddComponent<CanvasGroup>();
        if (GameObject* exit = Object()->Child(0)->FindChild("Exit"))
            exit->GetComponent<Engine::UI::Button>()->onClick.AddListener([this] { Close(); });
    }
    void OnOpen(const Engine::Framework::UserData&) override { group->SetAlpha(1.0f); }
    void OnResume() override { group->SetAlpha(1.0f); }
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override {
        const int old = canvas->sortingOrder;
        const int delta = uiGroupDepth * 10000 + depthInUIGroup * 100 - old + originalDepth;
        std::vector<Canvas*> all;
        Object()->GetComponentsInChildren(all, true);
        for (Canvas* c : all)
            c->sortingOrder += delta;
    }
    void Close() {
        StopAllRoutines();
        StartRoutine(FadeAndClose());
    }

  private:
    Engine::Scene::Routine FadeAndClose() {
        const float start = group->alpha;
        float elapsed = 0.0f;
        while (elapsed < FadeTime) {
            elapsed += GetWorld()->DeltaTime();
            group->SetAlpha(start + (0.0f - start) * std::min(elapsed / FadeTime, 1.0f));
            co_await Engine::Scene::EndOfFrame{};
        }
        group->SetAlpha(0.0f);
        service->CloseUIForm(this);
    }
};

class FormsIntegrationTest : public ::testing::Test {
  protected:
    FormsIntegrationTest() : game("forms") {
        game.project.Write(ListForm, ListLayout);
        game.project.Write(DialogForm, DialogLayout);
        game.project.Write(ChooseForm, ChooseLayout);
        g_inits = 0;
    }
    FadingForm* Open(const std::string& address, const std::string& group) {
        const int id = game.UI().OpenUIForm<FadingForm>(address, group);
        if (!game.UI().HasUIForm(id)) game.Frame(); // loads on the next frame
        auto* form = game.UI().GetUIForm(id);
        if (!form) return nullptr;
        auto* logic = static_cast<FadingForm*>(form->Logic());
        logic->service = &game.UI();
        return logic;
    }
    int Order(FadingForm* f, const char* path = "") {
        return f->Object()->Find(path)->GetComponent<Canvas>()->sortingOrder;
    }
    FrameworkTest::OffscreenGame game;
};

TEST_F(FormsIntegrationTest, FormsSortByGroupAndPlaceAndFadeOutBeforeClosing) {
    // "Top" has depth 1: the first list form is 10103, the second 10203; the nested canvas keeps
    // its distance; a dialog in "Dialog" (depth 2) is drawn over both.
    FadingForm* first = Open(ListForm, "Top");
    FadingForm* second = Open(ListForm, "Top");
    FadingForm* dialog = Open(DialogForm, "Dialog");
    ASSERT_TRUE(first && second && dialog);
    EXPECT_EQ(Order(first), 10103);
    EXPECT_EQ(Order(first, "Popup"), 10108);
    EXPECT_EQ(Order(second), 10203);
    EXPECT_EQ(Order(second, "Popup"), 10208);
    EXPECT_EQ(Order(dialog), 20100);
    EXPECT_EQ(game.UI().GetUIGroup("Dialog")->CurrentUIForm()->Logic(), dialog);

    // The dialog's Exit button: a tap through the UI's pointer dispatch starts the fade.
    auto rect = dialog->Object()->Find("Panel/Exit")->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    game.Tap(rect.Center().x, rect.Center().y);
    EXPECT_LT(dialog->group->alpha, 1.0f);
    EXPECT_TRUE(game.UI().GetUIGroup("Dialog")->UIFormCount() == 1); // still open while it fades
    game.Frames(3);
    const float reached = dialog->group->alpha;
    EXPECT_GT(reached, 0.0f);
    // A second request restarts a full 0.3 s fade from the opacity reached: its first step runs
    // at once, one more with the next frame (two of nine steps of 1/30 s).
    dialog->Close();
    game.Frame();
    EXPECT_NEAR(dialog->group->alpha, reached * 7.0f / 9.0f, 1e-3f);
    game.Frames(6);
    EXPECT_EQ(game.UI().GetUIGroup("Dialog")->UIFormCount(), 1);
    game.Frames(2); // nine or ten steps: sums of 1/30 s in float fall a hair short of 0.3
    EXPECT_EQ(game.UI().GetUIGroup("Dialog")->UIFormCount(), 0);

    // Closing the first list form moves the second down to place 1.
    game.UI().CloseUIForm(first);
    EXPECT_EQ(Order(second), 10103);
    EXPECT_EQ(Order(second, "Popup"), 10108);
}

TEST_F(FormsIntegrationTest, AClosedFormIsReusedOpaqueWithoutAnotherInit) {
    FadingForm* dialog = Open(DialogForm, "Dialog");
    GameObject* object = dialog->Object();
    dialog->Close();
    game.Frames(3); // closed by other means in the middle of its fade
    game.UI().CloseUIForms(DialogForm);
    EXPECT_FALSE(object->ActiveSelf());
    game.Frames(20); // the fade ended with the form: nothing closes twice
    FadingForm* again = Open(DialogForm, "Dialog");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, dialog);
    EXPECT_EQ(again->Object(), object);
    EXPECT_EQ(g_inits, 1);
    EXPECT_FLOAT_EQ(again->group->alpha, 1.0f);
    EXPECT_EQ(Order(again), 20100);
}

TEST_F(FormsIntegrationTest, ListRowsAndTogglesArePooledAndReused) {
    FadingForm* list = Open(ListForm, "Default");
    GameObject* content = list->Object()->Find("Panel/Content");
    GameObject* rowTemplate = content->FindChild("Item");
    rowTemplate->SetActive(false);
    std::vector<GameObject*> pool;
    auto show = [&](int n) {
        for (const auto& row : content->Children())
            if (row.get() != rowTemplate && row->ActiveSelf()) {
                row->SetActive(false);
                pool.push_back(row.get());
            }
        for (int i = 0; i < n; ++i) {
            GameObject* row;
            if (pool.empty()) {
                row = &game.world->Instantiate(*rowTemplate, content);
            } else {
                row = pool.back();
                pool.pop_back();
            }
            row->SetActive(true);
            row->SetAsLastSibling();
            row->GetComponent<Engine::UI::Label>()->SetText("行" + std::to_string(i));
        }
        game.Frame();
    };
    show(8);
    EXPECT_EQ(content->ChildCount(), 9u);
    show(5);
    EXPECT_EQ(content->ChildCount(), 9u); // no new row
    EXPECT_EQ(pool.size(), 3u);
    show(10);
    EXPECT_EQ(content->ChildCount(), 11u); // two new rows

    FadingForm* choose = Open(ChooseForm, "Dialog");
    GameObject* groupObject = choose->Object()->Find("Group");
    GameObject* toggleTemplate = groupObject->FindChild("Toggle");
    auto* toggleGroup = groupObject->GetComponent<Engine::UI::ToggleGroup>();
    toggleTemplate->GetComponent<Engine::UI::Toggle>()->SetGroup(toggleGroup);
    toggleTemplate->SetActive(false);
    std::vector<GameObject*> toggles;
    auto showToggles = [&](int n, int on) {
        for (const auto& t : groupObject->Children())
            if (t.get() != toggleTemplate && t->ActiveSelf()) {
                t->SetActive(false);
                toggles.push_back(t.get());
            }
        for (int i = 0; i < n; ++i) {
            GameObject* t =
                toggles.empty() ? &game.world->Instantiate(*toggleTemplate, groupObject) : toggles.back();
            if (!toggles.empty() && t == toggles.back()) toggles.pop_back();
            t->SetActive(true);
            t->GetComponent<Engine::UI::Toggle>()->SetIsOn(i == on);
        }
        game.Frame();
    };
    showToggles(3, 1);
    EXPECT_EQ(groupObject->ChildCount(), 4u);
    EXPECT_EQ(toggleGroup->ActiveToggles().size(), 1u);
    showToggles(3, 2);
    EXPECT_EQ(groupObject->ChildCount(), 4u); // the same three toggles again
    EXPECT_EQ(toggleGroup->ActiveToggles().size(), 1u);
    showToggles(0, -1);
    EXPECT_EQ(toggles.size(), 3u);
}

} // namespace
