// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/UI/UIComponent.h"

#include "Engine/Core/Log.h"
#include "Engine/Framework/Resource/FileResourceManager.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"
#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine::Framework;
using namespace Engine::Framework::UI;

// UIComponent is driven here through opening, covering, closing, reuse and shutdown, with small
// layout files in a temporary project as its templates. OpenUIForm returns an id at once, but the
// form appears only when resource.Update() delivers the template, unless a pooled object can be
// reused. Recorder appends each callback to the global g_calls, and Calls() hands that list over
// and empties it, so the tests can compare exact sequences between two steps.
const std::string Dialog = "Assets/Game/UI/UIForm/DialogUI.qobj";
const std::string Main = "Assets/Game/UI/UIForm/MainUI.qobj";

std::vector<std::string> g_calls;

// Logs every callback as "<tag>:<callback>", tag being the user datum of the first opening.
class Recorder : public UIFormLogic {
  public:
    std::string tag;
    void Log(const std::string& what) { g_calls.push_back(tag + ":" + what); }
    // The any_cast throws if the datum holds another type than std::string, which is why the
    // fixture's Open wraps the tag explicitly. Forms opened without a datum log under "?".
    void OnInit(const UserData& d) override {
        tag = d.has_value() ? std::any_cast<std::string>(d) : "?";
        Log("init");
    }
    void OnRecycle() override { Log("recycle"); }
    // A reused form gets no OnInit, so the tag has to be taken again here; otherwise the form
    // reopened as "again" would still log as "a".
    void OnOpen(const UserData& d) override {
        if (d.has_value()) tag = std::any_cast<std::string>(d);
        Log("open");
    }
    void OnClose(bool shutdown, const UserData&) override { Log(shutdown ? "close-shutdown" : "close"); }
    void OnPause() override { Log("pause"); }
    void OnResume() override { Log("resume"); }
    void OnCover() override { Log("cover"); }
    void OnReveal() override { Log("reveal"); }
    void OnRefocus(const UserData&) override { Log("refocus"); }
    void OnUpdate(float, float) override { Log("update"); }
    // The first number is the depth of the group, the second the form's place within it: "3,1" is
    // the lowest form in a group of depth 3.
    void OnDepthChanged(int g, int d) override {
        Log("depth " + std::to_string(g) + "," + std::to_string(d));
    }
};

class UIComponentTest : public ::testing::Test {
  protected:
    UIComponentTest()
        : project("ui"), resource(std::make_unique<Resource::FileResourceManager>(project.Root())),
          ui(world, resource) {
        project.Write(Dialog,
                      R"({"name":"Layout","children":[{"name":"Panel","children":[{"name":"Exit"}]}]})");
        project.Write(Main, R"({"name":"Layout"})");
        // The object is left unclosed, so the file exists but does not parse; this gives the
        // failure test a second kind of failure beside a missing file.
        project.Write("Assets/Game/UI/UIForm/BrokenUI.qobj", R"({"name": 12)");
        // These depths come back in the expected calls: a form in "Dialog" logs "depth 3,1".
        ui.AddUIGroup("Default", 1);
        ui.AddUIGroup("Dialog", 3);
        // The list is global and outlives each fixture, so calls left by an earlier test are
        // dropped here.
        g_calls.clear();
    }
    int Open(const std::string& address, const std::string& tag, const std::string& group = "Dialog") {
        return ui.OpenUIForm<Recorder>(address, group, std::string(tag));
    }
    // Each call returns only what was logged since the last one; a bare Calls() in a test throws
    // away the calls of the setup steps.
    std::vector<std::string> Calls() { return std::exchange(g_calls, {}); }

    // The order of these members matters: resource is built from the project's root, and ui from
    // world and resource. Destruction runs in reverse, so ui goes while the things it was given
    // still exist.
    FrameworkTest::TempProject project;
    Engine::Scene::World world;
    Resource::ResourceComponent resource;
    UIComponent ui;
};

TEST_F(UIComponentTest, AFormAppearsOnceItsTemplateHasLoaded) {
    const int id = Open(Dialog, "a");
    EXPECT_GT(id, 0);
    EXPECT_TRUE(ui.IsLoadingUIForm(id));
    EXPECT_EQ(ui.GetUIGroup("Dialog")->UIFormCount(), 0);
    resource.Update();
    // The form learns its depth before it is resumed and revealed.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a:init", "a:open", "a:depth 3,1", "a:resume", "a:reveal"}));
    UIForm* form = ui.GetUIForm(id);
    ASSERT_NE(form, nullptr);
    // The object is named after the file, not after the "Layout" root inside the template.
    EXPECT_EQ(form->Object()->Name(), "DialogUI");
    EXPECT_EQ(form->Object()->Parent()->Name(), "Dialog");
    EXPECT_NE(form->Object()->Find("Panel/Exit"), nullptr);
    EXPECT_TRUE(form->Object()->ActiveInHierarchy());
    EXPECT_EQ(ui.GetUIGroup("Dialog")->CurrentUIForm(), form);
    EXPECT_FALSE(ui.IsLoadingUIForm(id));
}

TEST_F(UIComponentTest, LaterFormsCoverEarlierOnesAndTakeTheNextPlace) {
    const int a = Open(Dialog, "a");
    const int b = Open(Dialog, "b");
    resource.Update();
    Calls();
    UIGroup& group = *ui.GetUIGroup("Dialog");
    EXPECT_EQ(group.UIFormCount(), 2);
    EXPECT_EQ(group.CurrentUIForm()->SerialId(), b);
    EXPECT_EQ(ui.GetUIForm(a)->DepthInUIGroup(), 1);
    EXPECT_EQ(ui.GetUIForm(b)->DepthInUIGroup(), 2);
    EXPECT_NE(ui.GetUIForm(a)->Object(), ui.GetUIForm(b)->Object()); // one object per open form

    ui.CloseUIForm(b);
    // The closing form is covered and paused before its close. The form below gets a reveal but no
    // resume, because being covered had not paused it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"b:cover", "b:pause", "b:close", "a:reveal"}));
    EXPECT_EQ(group.CurrentUIForm()->SerialId(), a);
    EXPECT_FALSE(ui.HasUIForm(b));
    EXPECT_EQ(ui.PooledUIFormCount(), 1);
}

TEST_F(UIComponentTest, AClosedFormObjectIsReusedAtOnceWithoutAnotherInit) {
    const int a = Open(Dialog, "a");
    resource.Update();
    // The raw pointer stays usable after the close, since the object is pooled and only made
    // inactive.
    Engine::Scene::GameObject* object = ui.GetUIForm(a)->Object();
    ui.CloseUIForm(a);
    EXPECT_FALSE(object->ActiveSelf());
    Calls();
    const int again = Open(Dialog, "again");
    // The object is the same but the serial id is new, so an old id cannot reach the reopened
    // form.
    EXPECT_NE(again, a);
    ASSERT_TRUE(ui.HasUIForm(again)); // no load needed
    EXPECT_EQ(ui.GetUIForm(again)->Object(), object);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"again:open", "again:depth 3,1", "again:resume", "again:reveal"}));
    EXPECT_EQ(ui.PooledUIFormCount(), 0);
}

TEST_F(UIComponentTest, AFormClosedWhileLoadingNeverAppears) {
    const int a = Open(Dialog, "a");
    const int b = Open(Main, "b", "Default");
    // One form is cancelled by its id, the other by the call for all loading forms; the update
    // that follows must bring neither to life.
    EXPECT_TRUE(ui.CloseUIForm(a));
    ui.CloseAllLoadingUIForms();
    EXPECT_TRUE(ui.GetAllLoadingUIFormSerialIds().empty());
    resource.Update();
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(ui.HasUIForm(a));
    EXPECT_FALSE(ui.HasUIForm(b));
    EXPECT_EQ(ui.GetUIGroup("Dialog")->UIFormCount(), 0);
    EXPECT_EQ(ui.GetUIGroup("Default")->UIFormCount(), 0);
}

TEST_F(UIComponentTest, FailedLoadsAreReportedAndNothingAppears) {
    Engine::Log::Capture capture;
    std::vector<std::string> failures;
    // The error text is reduced to "why" when it is not empty, so the test demands a reason
    // without fixing its wording.
    ui.SetOpenUIFormFailureListener([&](int, const std::string& asset, const std::string& group,
                                        const std::string& error, const UserData&) {
        failures.push_back(asset + "|" + group + "|" + (error.empty() ? "" : "why"));
    });
    Open("Assets/Game/UI/UIForm/MissingUI.qobj", "m");
    Open("Assets/Game/UI/UIForm/BrokenUI.qobj", "b");
    resource.Update();
    EXPECT_EQ(failures, (std::vector<std::string>{"Assets/Game/UI/UIForm/MissingUI.qobj|Dialog|why",
                                                  "Assets/Game/UI/UIForm/BrokenUI.qobj|Dialog|why"}));
    EXPECT_TRUE(capture.HasError("Open UI form failure"));
    EXPECT_EQ(ui.GetUIGroup("Dialog")->UIFormCount(), 0);
    EXPECT_TRUE(Calls().empty());
    // Refusals up front: no group, no address, no logic.
    EXPECT_EQ(ui.OpenUIForm<Recorder>(Dialog, "Nowhere"), UIComponent::InvalidSerialId);
    EXPECT_EQ(ui.OpenUIForm<Recorder>("", "Dialog"), UIComponent::InvalidSerialId);
    EXPECT_EQ(ui.OpenUIForm(Dialog, "Dialog", nullptr), UIComponent::InvalidSerialId);
    EXPECT_FALSE(ui.CloseUIForm(12345));
}

TEST_F(UIComponentTest, ClosingByAddressTouchesOnlyLoadedFormsOfThatAddress) {
    Open(Dialog, "a");
    Open(Dialog, "b");
    const int m = Open(Main, "m");
    resource.Update();
    const int loading = Open(Main, "late"); // pooled none: loads again
    Open(Dialog, "c");                      // loading as well
    Calls();
    // Closing by address leaves the pending load of "c" alone. It arrives with the next update,
    // which gives one Dialog form again and three in the group: "m", "late" and "c".
    ui.CloseUIForms(Dialog);
    EXPECT_EQ(ui.GetUIForms(Dialog).size(), 0u);
    EXPECT_TRUE(ui.HasUIForm(m));
    EXPECT_TRUE(ui.IsLoadingUIForm(loading));
    EXPECT_TRUE(ui.IsLoadingUIForm(Dialog));
    // A reused object was available for "c"? No: it was asked for before the closes.
    resource.Update();
    EXPECT_EQ(ui.GetUIForms(Dialog).size(), 1u);
    EXPECT_EQ(ui.GetUIGroup("Dialog")->UIFormCount(), 3);
}

TEST_F(UIComponentTest, UpdatesReachOpenFormsAndShutdownReleasesEveryObject) {
    const int a = Open(Dialog, "a");
    Open(Main, "b", "Default");
    resource.Update();
    // The closed form waits in the pool, so the update below reaches only "b".
    ui.CloseUIForm(a);
    Calls();
    ui.Update(0.1f, 0.1f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"b:update"}));
    ui.Shutdown();
    // The open form is closed with the shutdown flag and recycled first, then the pooled one is
    // recycled. Closing a form outside shutdown pools it without a recycle.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"b:cover", "b:pause", "b:close-shutdown", "b:recycle", "a:recycle"}));
    EXPECT_EQ(ui.GetAllLoadedUIForms().size(), 0u);
}

TEST_F(UIComponentTest, GroupDepthChangesReachEveryForm) {
    Open(Dialog, "a");
    Open(Dialog, "b");
    resource.Update();
    Calls();
    ui.GetUIGroup("Dialog")->SetDepth(5);
    // The topmost form hears of the change first; the places 2 and 1 stay as they were.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"b:depth 5,2", "a:depth 5,1"}));
    EXPECT_EQ(ui.GetUIGroup("Dialog")->Helper().Depth(), 5);
}

TEST_F(UIComponentTest, BaseNameIsTheFileNameWithoutItsExtension) {
    EXPECT_EQ(UIComponent::BaseName("Assets/Game/UI/UIForm/DialogUI.qobj"), "DialogUI");
    EXPECT_EQ(UIComponent::BaseName("DialogUI"), "DialogUI");
    // Only the last dot after the last slash counts: the one in "b.c" belongs to a directory, and
    // the one in "Name.x" stays.
    EXPECT_EQ(UIComponent::BaseName("a/b.c/Name.x.qobj"), "Name.x");
}

} // namespace
