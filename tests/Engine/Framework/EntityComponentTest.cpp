// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Entity/EntityComponent.h"

#include "Engine/Core/Log.h"
#include "Engine/Framework/Resource/FileResourceManager.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"
#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine::Framework;
using Engine::Framework::Entity::EntityComponent;
using Engine::Framework::Entity::EntityLogic;
using EntityObject = Engine::Framework::Entity::Entity;

// Runs entities through show, load, hide, reuse and shutdown, and compares the callbacks their
// logic receives. The fixture writes one small object file to a temporary project, and a show
// request for it stays pending until resource.Update() finishes the load. Recorder appends each
// callback to g_calls, and Calls() takes that list and empties it, so each comparison covers only
// what happened since the last one.
const std::string Cabinet = "Assets/Game/Entity/cabinet.qobj";
std::vector<std::string> g_calls;

// The number passed to ShowEntity comes back in the init and show entries, which tells apart
// requests for the same id. It must be an int: any_cast throws on any other type.
class Recorder : public EntityLogic {
  public:
    void OnInit(const UserData& d) override {
        g_calls.push_back("init " + std::to_string(std::any_cast<int>(d)));
    }
    void OnShow(const UserData& d) override {
        g_calls.push_back("show " + std::to_string(std::any_cast<int>(d)));
    }
    // Two different words let a test tell an ordinary hide from one caused by Shutdown.
    void OnHide(bool shutdown, const UserData&) override {
        g_calls.push_back(shutdown ? "hide-shutdown" : "hide");
    }
    void OnUpdate(float, float) override { g_calls.push_back("update"); }
    void OnRecycle() override { g_calls.push_back("recycle"); }
};

class EntityComponentTest : public ::testing::Test {
  protected:
    // Members are built in the order project, world, resource, entities, each needing earlier
    // ones, and destroyed in reverse, so entities goes while the world and resource it was given
    // still exist.
    EntityComponentTest()
        : project("entity"), resource(std::make_unique<Resource::FileResourceManager>(project.Root())),
          entities(world, resource) {
        // The root is called "Root" in the file on purpose: the shown object is expected to be
        // named "cabinet", after the file.
        project.Write(Cabinet, R"({"name":"Root","children":[{"name":"item"}]})");
        entities.AddEntityGroup("Furniture");
        entities.AddEntityGroup("Floor");
        // g_calls is global and outlives a fixture, so entries from an earlier test are dropped
        // here.
        g_calls.clear();
    }
    std::vector<std::string> Calls() { return std::exchange(g_calls, {}); }

    FrameworkTest::TempProject project;
    Engine::Scene::World world;
    Resource::ResourceComponent resource;
    EntityComponent entities;
};

TEST_F(EntityComponentTest, ShownEntitiesAppearAfterLoadingAndAreReusedAfterHiding) {
    ASSERT_TRUE(entities.ShowEntity<Recorder>(1, Cabinet, "Furniture", 10));
    EXPECT_TRUE(entities.IsLoadingEntity(1));
    EXPECT_FALSE(entities.HasEntity(1));
    resource.Update();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"init 10", "show 10"}));
    EntityObject* e = entities.GetEntity(1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Object()->Name(), "cabinet");
    EXPECT_EQ(e->Object()->Parent()->Name(), "Furniture");
    EXPECT_NE(e->Object()->FindChild("item"), nullptr);
    EXPECT_EQ(entities.GetEntityGroup("Furniture")->EntityCount(), 1);

    entities.Update(0.1f, 0.1f);
    EXPECT_TRUE(entities.HideEntity(1));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"update", "hide"}));
    // The hidden object is only switched off, not destroyed, which is why e can still be read
    // here.
    EXPECT_FALSE(e->Object()->ActiveSelf());
    // The group differs from the first show: the instance hidden in "Furniture" is taken up again
    // and moved under "Floor", with no resource.Update() in between.
    EXPECT_TRUE(entities.ShowEntity<Recorder>(2, Cabinet, "Floor", 20));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"show 20"})); // reused at once, no init
    EXPECT_EQ(entities.GetEntity(2)->Object()->Parent()->Name(), "Floor");
}

TEST_F(EntityComponentTest, IdsInUseAndBadRequestsAreRefused) {
    Engine::Log::Capture capture;
    EXPECT_TRUE(entities.ShowEntity<Recorder>(1, Cabinet, "Furniture", 1));
    EXPECT_FALSE(entities.ShowEntity<Recorder>(1, Cabinet, "Furniture", 1)); // loading
    resource.Update();
    EXPECT_FALSE(entities.ShowEntity<Recorder>(1, Cabinet, "Furniture", 1)); // shown
    // Id 2 is free in this and the next request, so the refusals come from the unknown group and
    // the empty address.
    EXPECT_FALSE(entities.ShowEntity<Recorder>(2, Cabinet, "Nowhere", 1));
    EXPECT_FALSE(entities.ShowEntity<Recorder>(2, "", "Furniture", 1));
    EXPECT_FALSE(entities.HideEntity(99));
    EXPECT_TRUE(capture.HasError("already in use"));
}

TEST_F(EntityComponentTest, HidingWhileLoadingWinsOverALaterShowOfTheSameId) {
    entities.ShowEntity<Recorder>(1, Cabinet, "Furniture", 1);
    entities.ShowEntity<Recorder>(2, Cabinet, "Furniture", 2);
    entities.HideEntity(1);
    entities.HideAllLoadingEntities();
    entities.ShowEntity<Recorder>(1, Cabinet, "Furniture", 3); // a fresh request with the old id
    resource.Update();
    // Both cancelled loads stay silent. Had the first request for id 1 survived, "init 1" would
    // show up here; only the one carrying 3 goes through.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"init 3", "show 3"}));
    EXPECT_EQ(entities.EntityCount(), 1);
}

TEST_F(EntityComponentTest, FailuresAreReportedAndShutdownReleasesEverything) {
    Engine::Log::Capture capture;
    int failures = 0;
    // Adding ids instead of counting calls proves which request failed: 7 means id 7 once and id 1
    // not at all.
    entities.SetShowEntityFailureListener([&](int id, const std::string&, const std::string&,
                                              const std::string&, const UserData&) { failures += id; });
    entities.ShowEntity<Recorder>(7, "Assets/Game/Entity/missing.qobj", "Floor", 1);
    entities.ShowEntity<Recorder>(1, Cabinet, "Furniture", 1);
    resource.Update();
    EXPECT_EQ(failures, 7);
    EXPECT_TRUE(capture.HasError("Show entity failure"));
    // Throws away the init and show of entity 1, so the last comparison starts at the hide.
    Calls();
    entities.HideAllLoadedEntities();
    entities.ShowEntity<Recorder>(2, Cabinet, "Furniture", 2);
    entities.Shutdown();
    // Entity 2 takes over the instance hidden a moment before, hence no init. That leaves a single
    // instance, and Shutdown hides it first and recycles it once.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"hide", "show 2", "hide-shutdown", "recycle"}));
}

} // namespace
