// SPDX-License-Identifier: GPL-3.0-or-later
// The authoring-time manager: name checks with their three messages, the exact-case file test,
// immediate initialisation, and scenes through the engine's scene operations.
#include <gtest/gtest.h>

#include "Common/Resource/ResourceTestSupport.h"
#include "Common/Utils/Runtime/Extension/Resource/EditorResourceManager.h"
#include "Common/Utils/Runtime/Extension/Resource/WorldSceneOperations.h"
#include "Engine/Framework/Resource/FileResourceManager.h"
#include "Engine/Scene/TemplateLoader.h"
#include "Engine/Scene/World.h"

namespace {

using namespace Tests;
using namespace Common::Resource;

// Exercises the manager that works directly on a project's Assets folder, first with nothing but
// that folder, then with scene operations the test finishes by hand, and at last with a real world
// and a file loader. A scene request starts an operation, and a later Update reports it once the
// operation is done. Asset requests are judged first on the form of the name and then on an
// exact-case search for the file. What a manager can do beyond these checks depends on the scene
// operations and the loader handed to its constructor.
struct EditorFixture {
    AssetFixture fx;
    // Has to stay below fx: members are built in declaration order, and this initialiser reads
    // fx.Project.
    EditorResourceManager manager{(fx.Project / "Assets").string()};
};

TEST(EditorResourceManagerTest, LoadReportsTheThreeFailuresAndNothingForAnExistingFile) {
    EditorFixture e;
    // A real file at this path makes the second case meaningful: the name is turned down because
    // it does not start with Assets, not because the file is missing.
    WriteFile(e.fx.Project / "Game" / "UI" / "MainUIForm.prefab", "outside Assets");
    struct Case {
        std::string name;
        std::optional<std::string> message; // none: no callback at all
    };
    // The first three names fail the form check, where "assets" in small letters is as wrong as no
    // prefix. The next four pass it and fail the file search; the one with ".." would lead to the
    // real file on disk, yet it is reported as missing.
    const Case cases[] = {
        {"", "Asset name is invalid."},
        {"Game/UI/MainUIForm.prefab", "Asset name 'Game/UI/MainUIForm.prefab' is invalid."},
        {"assets/Game/UI/MainUIForm.prefab", "Asset name 'assets/Game/UI/MainUIForm.prefab' is invalid."},
        {"Assets/Game/UI/Missing.prefab", "Asset 'Assets/Game/UI/Missing.prefab' is not exist."},
        {"Assets/Game/ui/MainUIForm.prefab", "Asset 'Assets/Game/ui/MainUIForm.prefab' is not exist."},
        {"Assets/Game/UI/mainuiform.prefab", "Asset 'Assets/Game/UI/mainuiform.prefab' is not exist."},
        {"Assets/Game/../Game/UI/MainUIForm.prefab",
         "Asset 'Assets/Game/../Game/UI/MainUIForm.prefab' is not exist."},
        {"Assets/Game/UI/MainUIForm.prefab", std::nullopt},
    };
    for (const Case& c : cases) {
        LoadRecorder rec;
        // The 7 is the user data and has to come back unchanged in the record's Tag.
        e.manager.ToLoadAsset(c.name, "", 0, rec.Callbacks(), 7);
        e.manager.Update();
        // An existing file gives silence because this manager was built without a file loader. The
        // last test passes one, and there the same name succeeds.
        if (!c.message) {
            EXPECT_TRUE(rec.Records.empty()) << c.name;
            continue;
        }
        // ASSERT rather than EXPECT, since the lines below index the first record.
        ASSERT_EQ(rec.Records.size(), 1u) << c.name;
        EXPECT_FALSE(rec.Records[0].Succeeded);
        // Malformed names and absent files share this status, so only the message tells them
        // apart.
        EXPECT_EQ(rec.Records[0].Status, LoadResourceStatus::NotExist);
        EXPECT_EQ(rec.Records[0].Error, *c.message);
        EXPECT_EQ(rec.Records[0].Tag, 7);
    }
    // Without callbacks, or without a failure callback, a failure is dropped.
    e.manager.ToLoadAsset("", "", 0, {}, 0);
    LoadAssetCallbacks onlySuccess;
    bool called = false;
    onlySuccess.LoadAssetSuccessCallback = [&](const std::string&, const AssetPtr&, float, const UserData&) {
        called = true;
    };
    e.manager.ToLoadAsset("", "", 0, onlySuccess, 0);
    // A failure must not be turned into a success call when no failure callback is set.
    EXPECT_FALSE(called);
}

TEST(EditorResourceManagerTest, HasFileComparesLetterCaseExactly) {
    EditorFixture e;
    // Two folders differing only in case make the folder ambiguous.
    WriteFile(e.fx.Project / "Assets" / "Twin" / "a.txt", "1");
    // The two spellings need a file system that tells letter case apart; there Twin and twin are
    // separate folders, and even the exactly spelled Assets/Twin/a.txt counts as not found.
    WriteFile(e.fx.Project / "Assets" / "twin" / "a.txt", "2");
    // Every part of the path is compared, the leading Assets and the extension included. A folder
    // is not a file, and a doubled slash leaves an empty part that matches nothing.
    const std::pair<std::string, bool> cases[] = {
        {"Assets/Game/UI/MainUIForm.prefab", true},
        {"Assets/Game/Art/floor.png", true},
        {"Assets/game/UI/MainUIForm.prefab", false},
        {"Assets/Game/UI/MainUIForm.PREFAB", false},
        {"ASSETS/Game/UI/MainUIForm.prefab", false},
        {"Assets/Game/UI", false},
        {"Assets/Game//UI/MainUIForm.prefab", false},
        {"Assets/Twin/a.txt", false},
        {"", false},
    };
    for (const auto& [name, exists] : cases)
        EXPECT_EQ(e.manager.HasFile(name), exists) << name;
    // The file is on disk, as the second case above shows, but nothing has loaded it, so it is not
    // cached.
    EXPECT_FALSE(e.manager.HasCachedAsset("Assets/Game/Art/floor.png"));
    // Counts the letters of "Assets" without the slash after it.
    EXPECT_EQ(EditorResourceManager::AssetsStringLength, 6);
}

TEST(EditorResourceManagerTest, InitialisesAndUpdatesWithinTheCall) {
    EditorFixture e;
    bool init = false;
    // Left empty at first, so a callback that never came differs from one that reported false.
    std::optional<bool> update;
    e.manager.ToInitResources([&] { init = true; });
    e.manager.ToUpdateResources([&](bool ok) { update = ok; });
    // No Update runs between the requests and these checks, so both callbacks must have run inside
    // the calls.
    EXPECT_TRUE(init);
    EXPECT_EQ(update, true);
    // An empty callback has to be accepted; the test passes here by simply getting through.
    e.manager.ToInitResources(nullptr);
    e.manager.ToUpdateResources(nullptr);
}

// Scene operations that never finish by themselves. The test sets the flags on Last and so decides
// what the manager's next Update finds.
class FakeScenes : public ISceneOperations {
  public:
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name, bool additive) override {
        // Stands for an engine that will not start the load. Last and Additive keep their earlier
        // values in this case.
        if (name == "refused") return nullptr;
        Additive = additive;
        return Last = std::make_shared<SceneOperation>();
    }
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string&) override {
        return Last = std::make_shared<SceneOperation>();
    }
    // Holds just the newest operation, so a test has to settle one request before it makes the
    // next. The object is shared with the caller, which is how flags set here reach the manager.
    std::shared_ptr<SceneOperation> Last;
    bool Additive = false;
};

TEST(EditorResourceManagerTest, ScenesLoadAdditivelyAndReportActivation) {
    AssetFixture fx;
    auto scenes = std::make_shared<FakeScenes>();
    EditorResourceManager manager((fx.Project / "Assets").string(), scenes);
    std::vector<std::string> events;
    LoadSceneCallbacks lc;
    lc.LoadSceneSuccessCallback = [&](const std::string& n, float t, const UserData&) {
        // std::to_string writes a float with six decimals, so a duration of 0 reads "0.000000" in
        // the expected list.
        events.push_back("ok " + n + " " + std::to_string(t));
    };
    lc.LoadSceneFailureCallback = [&](const std::string& n, LoadResourceStatus s, const std::string& m,
                                      const UserData&) {
        events.push_back("fail " + n + " " + std::string(StatusText(s)) + " " + m);
    };
    manager.ToLoadScene("Main", lc, 0, {});
    EXPECT_TRUE(scenes->Additive);
    manager.Update();
    // The first Update met an unfinished operation and must stay quiet.
    EXPECT_TRUE(events.empty());
    scenes->Last->IsDone = true;
    manager.Update();
    manager.ToLoadScene("Held", lc, 0, {});
    // Done but not allowed to activate: the manager reports this pair as a failure with the status
    // "not ready".
    scenes->Last->AllowSceneActivation = false;
    scenes->Last->IsDone = true;
    manager.Update();
    manager.ToLoadScene("refused", lc, 0, {});
    manager.Update();
    // Three requests but two events: the refused one produces neither a success nor a failure.
    EXPECT_EQ(events, (std::vector<std::string>{"ok Main 0.000000", "fail Held not ready 未知错误"}));

    bool unloaded = false;
    UnloadSceneCallbacks uc;
    uc.UnloadSceneSuccessCallback = [&](const std::string& n, const UserData&) { unloaded = n == "Main"; };
    manager.ToUnloadScene("Main", uc, {});
    // The unload request has replaced Last, so this finishes the unload and not an earlier load.
    scenes->Last->IsDone = true;
    manager.Update();
    EXPECT_TRUE(unloaded);

    // Without an engine behind it nothing happens.
    EditorResourceManager bare((fx.Project / "Assets").string());
    bare.ToLoadScene("Main", lc, 0, {});
    bare.Update();
    // The bare manager uses the same callbacks, so any report from it would raise the count above
    // 2.
    EXPECT_EQ(events.size(), 2u);
}

// In the game: scenes through the world's own scene loading, beside the scene already there, with
// the callbacks the manager promises; a scene that cannot be read, or one not loaded when it is
// to go, fails. Project files load once their name passes the checks.
TEST(EditorResourceManagerTest, InTheGameScenesLoadInTheWorldAndFilesFromTheProject) {
    AssetFixture fx;
    const std::string scene = "Assets/Game/Scene/Extra.qobj";
    WriteFile(fx.Project / scene, R"({"name":"Extra","components":[],"children":[]})");
    WriteFile(fx.Project / "Assets" / "Game" / "UI" / "MainUIForm.prefab", "layout");
    Engine::Scene::World world;
    // Scene names are relative to the project, so the reader puts the project folder in front. It
    // holds fx by reference, which is why fx is declared before the world.
    world.SetSceneReader([&fx](const std::string& path) {
        return Engine::Scene::TemplateLoader().LoadFile((fx.Project / path).string());
    });
    // Something must already be in the world, or loading beside it could not be told from
    // replacing it.
    world.CreateObject("Current");
    EditorResourceManager manager(
        (fx.Project / "Assets").string(), std::make_shared<WorldSceneOperations>(world),
        std::make_unique<Engine::Framework::Resource::FileResourceManager>(fx.Project, true));
    std::vector<std::string> events;
    LoadSceneCallbacks lc;
    lc.LoadSceneSuccessCallback = [&](const std::string& n, float t, const UserData& d) {
        // any_cast throws unless the user data is exactly an int, so the scene loads below must
        // pass one.
        events.push_back("loaded " + n + " " + std::to_string(t) + " " +
                         std::to_string(std::any_cast<int>(d)));
    };
    lc.LoadSceneFailureCallback = [&](const std::string& n, LoadResourceStatus s, const std::string& m,
                                      const UserData&) {
        events.push_back("failed " + n + " " + std::string(StatusText(s)) + " " + m);
    };
    UnloadSceneCallbacks uc;
    uc.UnloadSceneSuccessCallback = [&](const std::string& n, const UserData&) {
        events.push_back("unloaded " + n);
    };
    uc.UnloadSceneFailureCallback = [&](const std::string& n, const UserData&) {
        events.push_back("kept " + n);
    };
    // World first, manager second: the scene work is completed at the end of the frame, and Update
    // then finds it done in that same frame.
    auto frame = [&] {
        world.EndOfFrame();
        manager.Update();
    };

    manager.ToLoadScene(scene, lc, 0, 5);
    manager.ToLoadScene("Assets/Game/Scene/Missing.qobj", lc, 0, 6);
    EXPECT_TRUE(events.empty()); // at the end of the frame
    frame();
    ASSERT_EQ(world.Roots().size(), 2u); // beside the scene that was there
    EXPECT_EQ(world.Roots()[0]->Name(), "Current");
    EXPECT_EQ(world.Roots()[1]->Name(), "Extra");
    manager.ToUnloadScene(scene, uc, {});
    frame();
    // The scene has already gone, so this second request ends in the failure callback and adds
    // "kept".
    manager.ToUnloadScene(scene, uc, {});
    frame();
    EXPECT_EQ(world.Roots().size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded " + scene + " 0.000000 5",
                                                "failed Assets/Game/Scene/Missing.qobj not ready 未知错误",
                                                "unloaded " + scene, "kept " + scene}));

    LoadRecorder rec;
    manager.ToLoadAsset("Assets/Game/UI/MainUIForm.prefab", "Template", 0, rec.Callbacks(), 1);
    manager.ToLoadAsset("Assets/Game/UI/mainuiform.prefab", "Template", 0, rec.Callbacks(), 2);
    // Both answers are there without an Update in between, unlike those for scenes.
    ASSERT_EQ(rec.Records.size(), 2u);
    EXPECT_TRUE(rec.Records[0].Succeeded);
    EXPECT_FALSE(rec.Records[1].Succeeded);
    EXPECT_EQ(rec.Records[1].Error, "Asset 'Assets/Game/UI/mainuiform.prefab' is not exist.");
    std::string error;
    // The immediate load applies the same file check and hands its message back through error
    // instead of a callback.
    EXPECT_TRUE(manager.LoadAssetNow("Assets/Game/UI/MainUIForm.prefab", error));
    EXPECT_FALSE(manager.LoadAssetNow("Assets/Game/UI/Missing.prefab", error));
    EXPECT_EQ(error, "Asset 'Assets/Game/UI/Missing.prefab' is not exist.");
}

} // namespace
