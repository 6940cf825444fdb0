// SPDX-License-Identifier: GPL-3.0-or-later
// Pooled list rows and pick-one options: how many objects a listing makes, in which order rows
// and options appear, and which option is reported as chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Game/Support/StartupFixture.h"
#include "Game/UI/UILogic/ChooseUIForm.h"
#include "Game/UI/UILogic/ToggleHelper.h"
#include "Game/UI/UILogic/UIExtension.h"
#include "Game/UI/UILogic/UIItemManager.h"

namespace {

using Engine::Scene::GameObject;

// Tests the pools behind list rows and pick-one options through small subclasses of the real
// types. The list manager takes a vector of numbers and adds rows over game time; the form takes
// names and fills its options in one go. The fixtures show lists of different lengths one after
// another on the same pool, then read the active children in child order. A shorter list must
// therefore put objects back, and a longer one must use those up before making new ones.
class NumberItem : public Engine::Scene::ComponentT<NumberItem, Game::UI::UIItem> {
  public:
    int value = -1;
};

class NumberItemManager
    : public Engine::Scene::ComponentT<NumberItemManager, Game::UI::UIItemManager<NumberItem>> {
  public:
    // Waits for the base routine to finish before taking the first row, then pauses 0.05 s after
    // each. The cast needs exactly a std::vector<int> and throws otherwise. The copy it returns
    // lives in the coroutine's frame for the whole loop, so it outlasts the pauses.
    Engine::Scene::Routine ShowList(UserData userData) override {
        co_await UIItemManager::ShowList(userData);
        for (int v : std::any_cast<std::vector<int>>(userData)) {
            GetNewItem()->value = v;
            co_await Engine::Scene::WaitSeconds{0.05f};
        }
    }
};

class ListPoolingTest : public ::testing::Test, public StartupTest::FormWorld {
  protected:
    ListPoolingTest() {
        GameObject& list = world.CreateObject("List");
        // Kept inactive while it is put together, so the manager is switched on only after its
        // template and root are set.
        list.SetActive(false);
        content = &list.CreateChild("Content");
        GameObject& row = content->CreateChild("Row");
        auto& temp = row.AddComponent<NumberItem>();
        manager = &list.AddComponent<NumberItemManager>();
        manager->itemTemp = &temp;
        manager->itemRoot = content;
        list.SetActive(true);
    }
    void Show(std::vector<int> values) {
        manager->SetInfoAndShow(values);
        // Allows 0.05 s for each row and 0.2 s to spare: 8 rows get 0.6 s.
        Seconds(0.05f * values.size() + 0.2f);
    }
    // Skips inactive children, which covers both the hidden template and the pooled rows, and
    // keeps the child order the player would see.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (const auto& c : content->Children())
            if (c->ActiveSelf()) out.push_back(c->GetComponent<NumberItem>()->value);
        return out;
    }
    std::size_t Objects() const { return content->ChildCount() - 1; } // without the template

    GameObject* content = nullptr;
    NumberItemManager* manager = nullptr;
};

TEST_F(ListPoolingTest, TheTemplateIsHiddenAndRowsAreMadeOnlyWhenThePoolIsEmpty) {
    EXPECT_FALSE(content->Child(0)->ActiveSelf());
    Show({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(Objects(), 8u);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Five of the eight rows are used again, which leaves 3 in the pool and makes no new object.
    Show({10, 20, 30, 40, 50});
    EXPECT_EQ(Objects(), 8u);
    EXPECT_EQ(manager->PooledCount(), 3u);
    EXPECT_EQ(Shown(), (std::vector<int>{10, 20, 30, 40, 50}));
    // Ten rows use up the 8 existing ones and add 2, so there are 10 objects and the pool is
    // empty.
    Show({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(Objects(), 10u);
    EXPECT_EQ(manager->PooledCount(), 0u);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(ListPoolingTest, RowsAppearOneByOneOverGameTime) {
    manager->SetInfoAndShow(std::vector<int>{1, 2, 3, 4});
    Frames(1);
    EXPECT_LE(Shown().size(), 1u);
    // The four rows need about 0.15 s from first to last, so 0.3 s is enough for all of them.
    Seconds(0.3f);
    EXPECT_EQ(Shown().size(), 4u);
}

// A pick-one screen over a list of names; the option whose value is `chosen` is switched on.
class NamesChooseUIForm : public Game::UI::ChooseUIForm {
  public:
    static constexpr const char* TypeName = "NamesChooseUIForm";
    std::vector<std::string> names;
    int chosen = -1;
    // The names must be stored before ShowAllToggle, which reads them. The cast throws unless the
    // data is exactly a vector of strings.
    void OnOpen(const UserData& userData) override {
        ChooseUIForm::OnOpen(userData);
        names = std::any_cast<std::vector<std::string>>(userData);
        ShowAllToggle();
    }
    void ShowAllToggle() override {
        // Takes the options of the last showing away first; without it they would stay beside the
        // new ones.
        HideAllToggle();
        for (std::size_t i = 0; i < names.size(); ++i) {
            Game::UI::ToggleHelper* t = GetNewToggle();
            t->Name->SetText(names[i]);
            t->UserID = static_cast<int>(i);
            // The option's id is its index in names, so the initial -1 matches none and leaves all
            // of them as they are.
            if (static_cast<int>(i) == chosen) t->toggle->SetIsOn(true);
        }
    }
    std::optional<int> Active() const { return GetActiveToggleUserId(); }
    std::vector<std::string> OnScreen() const {
        std::vector<std::string> out;
        for (const auto& c : toggleGroup->Object()->Children())
            if (c->ActiveSelf()) out.push_back(c->GetComponent<Game::UI::ToggleHelper>()->Name->PlainText());
        return out;
    }
};

class ChoosePoolingTest : public ::testing::Test, public StartupTest::FormWorld {
  protected:
    ChoosePoolingTest() {
        // The layout has to exist before the first opening. It allows the group to have no option
        // on, and its single toggleItem is the one the form's options come from.
        folder.Write("Assets/Game/UI/UIForm/NamesChooseUI.qobj", R"({"name":"NamesChooseUI","children":[
          {"name":"Panel","children":[
            {"name":"toggleGroup","components":[{"type":"ToggleGroup","properties":{"allowSwitchOff":true}}],
             "children":[{"name":"toggleItem","components":[
                {"type":"ToggleHelper","properties":{"toggle":"Panel/toggleGroup/toggleItem","Name":"Panel/toggleGroup/toggleItem/Name"}},
                {"type":"Toggle","properties":{}}],
               "children":[{"name":"Name","components":[{"type":"Label","properties":{}}]}]}]}]}]})");
    }
    NamesChooseUIForm* Show(std::vector<std::string> names) {
        // Closes the previous showing first. The pool counts in the tests build up from one
        // showing to the next, so the form must come back with its options.
        Game::Extension::UIExtension::CloseUIForm<NamesChooseUIForm>(ui);
        auto id = Game::Extension::UIExtension::OpenUIForm<NamesChooseUIForm>(ui, names, "Dialog");
        Frames(2);
        // Gives null when nothing opened, when the form is already gone, or when its logic is of
        // another type.
        return id && ui.GetUIForm(*id) ? dynamic_cast<NamesChooseUIForm*>(ui.GetUIForm(*id)->Logic())
                                       : nullptr;
    }
};

TEST_F(ChoosePoolingTest, PooledOptionsShowInTheirOrderOnEveryShowing) {
    auto* form = Show({"A", "B", "C"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->OnScreen(), (std::vector<std::string>{"A", "B", "C"}));
    form = Show({"A", "B", "C"});
    EXPECT_EQ(form->OnScreen(), (std::vector<std::string>{"A", "B", "C"})) << "not reversed by the pool";
    EXPECT_EQ(form->PooledCount(), 0u);
    form = Show({"X"});
    EXPECT_EQ(form->OnScreen(), (std::vector<std::string>{"X"}));
    // X takes one of the three options, which leaves 2 in the pool; the four names that follow
    // then need one new option.
    EXPECT_EQ(form->PooledCount(), 2u);
    form = Show({"P", "Q", "R", "S"});
    EXPECT_EQ(form->OnScreen(), (std::vector<std::string>{"P", "Q", "R", "S"})) << "pooled and new options";
}

TEST_F(ChoosePoolingTest, TheActiveIdIsTheChosenOptionsAndNoneWithoutOptions) {
    auto* form = Show({});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->OnScreen().size(), 0u);
    EXPECT_FALSE(form->Active().has_value());
    // Sets the fields on the open form and refills it directly, without reopening. Index 1 is "B",
    // so the active id must be 1.
    form->chosen = 1;
    form->names = {"A", "B", "C"};
    form->ShowAllToggle();
    EXPECT_EQ(form->Active(), 1);
}

} // namespace
