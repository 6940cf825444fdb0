// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Framework.h"

#include "Engine/Core/Log.h"
#include "Engine/Event/EventService.h"
#include "Engine/Framework/Procedure/ProcedureBase.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/SettingStore.h"
#include "Engine/UI/Canvas.h"
#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Engine::Framework;

// Builds a whole Framework on a temporary project and a fresh World, then checks the order of work
// in a frame, the log overlay and the opening of the settings store. The first test has an event
// listener and a procedure write to g_log, so their order in one PreUpdate can be read from it.
// The other two look at the overlay's object and at recent log lines. Changes made between frames,
// such as firing an event or activating the debugger, are looked for only after the next PreUpdate
// or Update.
std::vector<std::string> g_log;

class PingEventArgs final : public Engine::Event::Pooled<PingEventArgs> {
  public:
    // Takes the instance from the Pooled base instead of using new, so tests don't delete it.
    static PingEventArgs* Creat() { return Acquire(); }
    void Clear() override {}
};

class Listener {
  public:
    void OnPing(Engine::Event::Sender, PingEventArgs&) { g_log.push_back("event"); }
};

class Step : public Procedure::ProcedureBase {
  public:
    void OnUpdate(Procedure::ProcedureOwner&, float, float) override { g_log.push_back("procedure"); }
};

TEST(Framework, EventsAreDeliveredBeforeTheProcedureStepAndQuitEndsTheFrameLoop) {
    FrameworkTest::TempProject project("framework");
    Engine::Scene::World world;
    Framework fw(world, {.DataFolder = project.Root(), .PlainFilesProjectFolder = project.Root()});
    EXPECT_TRUE(fw.UI().HasUIGroup("Default"));
    EXPECT_TRUE(fw.UI().HasUIGroup("Top"));
    EXPECT_TRUE(fw.UI().HasUIGroup("Dialog"));
    // Depth decides which group is drawn in front, so dialogs must lie over "Top" and "Top" over
    // "Default".
    EXPECT_GT(fw.UI().GetUIGroup("Dialog")->Depth(), fw.UI().GetUIGroup("Top")->Depth());
    EXPECT_GT(fw.UI().GetUIGroup("Top")->Depth(), fw.UI().GetUIGroup("Default")->Depth());
    EXPECT_NE(fw.Resource().ResourceManager(), nullptr);
    EXPECT_TRUE(fw.Setting().IsOpen());

    Listener listener;
    fw.Event().Subscribe(&listener, &Listener::OnPing);
    fw.Procedure().Add<Step>();
    fw.Procedure().Start<Step>();
    fw.Event().Fire(nullptr, PingEventArgs::Creat());
    // Cleared after Fire on purpose: an event delivered at once would lose its entry here and the
    // comparison below would fail, so this also proves that Fire waits for PreUpdate.
    g_log.clear();
    fw.PreUpdate(1.0f / 30, 1.0f / 30);
    EXPECT_EQ(g_log, (std::vector<std::string>{"event", "procedure"}));
    EXPECT_FALSE(fw.QuitRequested());
    fw.Base().Shutdown(ShutdownType::Quit);
    EXPECT_TRUE(fw.QuitRequested());
    // The listener is declared after fw and so is destroyed first; unsubscribing keeps the event
    // service from holding a pointer to a dead object.
    fw.Event().Unsubscribe(&listener, &Listener::OnPing);
}

} // namespace

namespace {

TEST(Framework, TheConsoleOverlayShowsTheLogAboveEverythingOnlyWhileActive) {
    FrameworkTest::TempProject project("overlay");
    Engine::Scene::World world;
    Framework fw(world, {.DataFolder = project.Root()});
    auto& overlay = fw.Overlay();
    // The overlay's object follows the debugger's state during Update, so each check of ActiveSelf
    // needs an Update before it.
    fw.Update(0.1f, 0.1f);
    EXPECT_FALSE(overlay.Object().ActiveSelf());
    Engine::Log::SetEchoToStderr(false);
    Engine::Log::Info("控制台<color=red>行</color>");
    Engine::Log::SetEchoToStderr(true);
    fw.Debugger().SetActiveWindow(true);
    fw.Update(0.1f, 0.1f);
    EXPECT_TRUE(overlay.Object().ActiveSelf());
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // "FPS ".
    EXPECT_EQ(overlay.ShownText().rfind("FPS ", 0), 0u);
    EXPECT_NE(overlay.ShownText().find("控制台<color=red>行</color>"), std::string::npos); // shown as typed
    auto* canvas = overlay.Object().GetComponent<Engine::UI::Canvas>();
    EXPECT_EQ(canvas->EffectiveSortingOrder(), DebuggerOverlay::SortingOrder);
    fw.Debugger().SetActiveWindow(false);
    fw.Update(0.1f, 0.1f);
    EXPECT_FALSE(overlay.Object().ActiveSelf());
}

} // namespace

namespace {

// The settings store is opened on a thread: what is asked of it afterwards sees every entry kept,
// and a store that cannot be opened is reported, even when nobody asked for it.
TEST(Framework, TheSettingsStoreOpenedMeanwhileHoldsWhatWasKeptAndAFailureIsReported) {
    FrameworkTest::TempProject project("settings");
    {
        // The inner scope destroys this store before the Framework opens the same folder, so the
        // value read later must come from disk.
        Engine::Storage::SettingStore kept(project.Root());
        ASSERT_TRUE(kept.Open());
        kept.Set("Serialize.AvatarManager", "{\"Money\":5000}");
        ASSERT_TRUE(kept.Save());
    }
    {
        Engine::Scene::World world;
        Framework fw(world, {.DataFolder = project.Root()});
        ASSERT_TRUE(fw.Setting().IsOpen());
        EXPECT_EQ(fw.Setting().Get("Serialize.AvatarManager").value_or(""), "{\"Money\":5000}");
    }
    // Counts the matching lines in the recent log. The log is shared by the whole process and may
    // hold earlier failures, so the loop compares counts from before and after.
    const auto reported = [] {
        int lines = 0;
        for (const auto& line : Engine::Log::Recent())
            lines += line.text.find("the settings store could not be opened") != std::string::npos;
        return lines;
    };
    FrameworkTest::TempProject unusable("settings-unusable");
    // A folder sits where the store expects its file, which makes opening fail.
    std::filesystem::create_directories(unusable.Root() / Engine::Storage::SettingStore::FileName);
    Engine::Log::SetEchoToStderr(false);
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked ? "asked for" : "never asked for");
        const int before = reported();
        {
            Engine::Scene::World world;
            Framework fw(world, {.DataFolder = unusable.Root()});
            // In the second pass nothing touches Setting(), so the report has to come by the time
            // the Framework is destroyed.
            if (asked) {
                EXPECT_FALSE(fw.Setting().IsOpen());
            }
        }
        // Exactly one line more: asking for the store must not cause a second report.
        EXPECT_EQ(reported(), before + 1);
    }
    Engine::Log::SetEchoToStderr(true);
}

} // namespace
