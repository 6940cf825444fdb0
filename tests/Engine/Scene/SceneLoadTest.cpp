// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Scene/TemplateLoader.h"
#include "Engine/Scene/World.h"

namespace {

using namespace Engine::Scene;

// Swaps small in-memory scenes in a world and checks what a change removes, keeps and reports. The
// reader looks each path up in a map and parses the text found there, so a test alters a scene by
// editing the map before it is read. LoadSceneNow acts at once, whereas LoadScene accepts a
// request that EndOfFrame carries out.
class SceneLoadTest : public ::testing::Test {
  protected:
    SceneLoadTest() {
        world.SetSceneList({"Launch.qobj", "Game.qobj"});
        world.SetSceneReader([this](const std::string& path) {
            auto it = files.find(path);
            // An unknown path becomes a failed result carrying a reason, not an exception.
            if (it == files.end()) return TemplateResult::Fail(path + ": missing");
            return TemplateLoader().Parse(it->second, path);
        });
    }
    std::map<std::string, std::string> files{
        {"Launch.qobj", R"({"name": "Launch", "children": [{"name": "Canvas"}]})"},
        {"Game.qobj", R"({"name": "Game", "children": [{"name": "GameEntry"}]})"},
    };
    World world;
};

TEST_F(SceneLoadTest, SingleModeReplacesTheSceneButKeepsPersistentRoots) {
    ASSERT_TRUE(world.LoadSceneNow(0));
    EXPECT_EQ(world.ActiveSceneIndex(), 0);
    GameObject& keep = world.CreateObject("Framework");
    world.DontDestroyOnLoad(keep);
    world.CreateObject("Scratch");
    int loaded = -1;
    // Set after the first load, so only the change to scene 1 can replace the -1.
    world.SetSceneLoadedListener([&](int i) { loaded = i; });

    ASSERT_TRUE(world.LoadScene(1));
    EXPECT_NE(world.Find("Launch/Canvas"), nullptr) << "the load waits for the end of the frame";
    world.EndOfFrame();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(world.ActiveSceneIndex(), 1);
    EXPECT_EQ(world.FindRoot("Launch"), nullptr);
    EXPECT_EQ(world.FindRoot("Scratch"), nullptr);
    // Compares addresses: the very same object must survive, not a new one of that name.
    EXPECT_EQ(world.FindRoot("Framework"), &keep);
    ASSERT_NE(world.SceneRoot(), nullptr);
    EXPECT_EQ(world.SceneRoot()->Name(), "Game");
    EXPECT_NE(world.Find("Game/GameEntry"), nullptr);
}

TEST_F(SceneLoadTest, UnknownIndexOrBrokenFileKeepsTheCurrentScene) {
    ASSERT_TRUE(world.LoadSceneNow(0));
    Engine::Log::Capture capture;
    // Two scenes are listed, so 2 is the first index past the end.
    EXPECT_FALSE(world.LoadScene(2));
    EXPECT_FALSE(world.LoadScene(-1));
    files["Game.qobj"] = "{ broken";
    // The index is valid, so the request is accepted although the text is broken; the failure
    // comes out in the log, and the old scene stays because nothing replaced it.
    EXPECT_TRUE(world.LoadScene(1));
    world.EndOfFrame();
    EXPECT_TRUE(capture.HasError("Game.qobj"));
    EXPECT_EQ(world.ActiveSceneIndex(), 0);
    EXPECT_NE(world.FindRoot("Launch"), nullptr);
}

} // namespace
