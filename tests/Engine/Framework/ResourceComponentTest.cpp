// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Framework/Resource/FileResourceManager.h"

#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace Engine::Framework::Resource;
namespace fs = std::filesystem;

// Checks how the resource component passes requests to its manager and when the answers come back.
// The loading tests run a file manager over a small temporary project and collect the results in
// an Outcome. The initialisation tests use a manager that finishes only on demand, which lets them
// place the end before, after or never relative to the request. Loads from the file manager are
// delivered by Update(), so a test must call it before it looks for a success.
class ResourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("quillara-res-" + std::to_string(::getpid()));
        fs::create_directories(root / "Assets/Game/UI");
        std::ofstream(root / "Assets/Game/UI/Hello.txt") << "hello";
        // Lies in the root but not under Assets. The file really exists, so an address that leads
        // to it has to be refused for its form and not because nothing is there.
        std::ofstream(root / "secret.txt") << "outside";
    }
    void TearDown() override { fs::remove_all(root); }

    struct Outcome {
        int successes = 0;
        int failures = 0;
        std::string text, error;
        // Starts as Success so that a failure test passes only if the callback really delivered
        // another status.
        LoadResourceStatus status = LoadResourceStatus::Success;
        int userData = 0;
    };
    // The callbacks keep a reference to the Outcome, which must therefore live until the load is
    // answered. They also expect an int as user data: any_cast throws on anything else, an empty
    // value included.
    LoadAssetCallbacks Callbacks(Outcome& o) {
        LoadAssetCallbacks cb;
        cb.LoadAssetSuccessCallback = [&o](const std::string&, const AssetPtr& a, float, const UserData& u) {
            ++o.successes;
            o.text = std::string(a->Text());
            o.userData = std::any_cast<int>(u);
        };
        cb.LoadAssetFailureCallback = [&o](const std::string&, LoadResourceStatus s, const std::string& e,
                                           const UserData& u) {
            ++o.failures;
            o.status = s;
            o.error = e;
            o.userData = std::any_cast<int>(u);
        };
        return cb;
    }
    fs::path root;
};

TEST_F(ResourceTest, LoadsArriveOnTheNextUpdateWithTheirUserData) {
    ResourceComponent res(std::make_unique<FileResourceManager>(root));
    bool init = false;
    res.InitResources([&] { init = true; });
    EXPECT_TRUE(init);
    EXPECT_TRUE(res.Initialized());
    Outcome o;
    res.LoadAsset("Assets/Game/UI/Hello.txt", Callbacks(o), 7);
    // The request is only queued at this point; the next Update() delivers it.
    EXPECT_EQ(o.successes, 0);
    res.Update();
    EXPECT_EQ(o.successes, 1);
    EXPECT_EQ(o.text, "hello");
    EXPECT_EQ(o.userData, 7);
    EXPECT_TRUE(res.HasAsset("Assets/Game/UI/Hello.txt"));
}

// Several of these addresses would reach an existing file if the file system resolved them, such
// as "Assets/Game/./UI/Hello.txt". They are refused all the same, because an address has to be
// written in one plain form. "Assets/Game/UI" exists too, but is a folder.
TEST_F(ResourceTest, MissingAndUnsafeAddressesFailThroughTheCallback) {
    ResourceComponent res(std::make_unique<FileResourceManager>(root, true));
    Engine::Log::Capture quiet;
    const char* bad[] = {"Assets/Game/UI/Missing.txt",
                         "Assets/../secret.txt",
                         "Assets/Game/./UI/Hello.txt",
                         "secret.txt",
                         "/etc/passwd",
                         "Assets//Game/UI/Hello.txt",
                         "Assets\\Game\\UI\\Hello.txt",
                         "Assets/Game/UI",
                         ""};
    for (const char* name : bad) {
        Outcome o;
        res.LoadAsset(name, Callbacks(o), 1);
        // No Update() runs in this loop, so the failure must have been reported by the time
        // LoadAsset returns.
        EXPECT_EQ(o.failures, 1) << name;
        EXPECT_EQ(o.successes, 0) << name;
        EXPECT_EQ(o.status, LoadResourceStatus::NotExist) << name;
        EXPECT_FALSE(res.HasAsset(name)) << name;
    }
    Outcome o;
    // The length covers the 24 characters of the address, the NUL and the "x". Without it the
    // string would end at the NUL and name the existing file.
    std::string withNul("Assets/Game/UI/Hello.txt\0x", 26);
    res.LoadAsset(withNul, Callbacks(o), 1);
    EXPECT_EQ(o.failures, 1);
}

TEST_F(ResourceTest, WithoutAManagerRequestsFailInsteadOfVanishing) {
    Engine::Log::Capture quiet;
    ResourceComponent res;
    Outcome o;
    res.LoadAsset("Assets/Game/UI/Hello.txt", Callbacks(o), 3);
    EXPECT_EQ(o.failures, 1);
    // Starts as true, so the check for false also proves that the callback was called.
    bool updated = true;
    res.UpdateResources([&](bool ok) { updated = ok; });
    EXPECT_FALSE(updated);
    res.Update(); // nothing to do, nothing breaks
    EXPECT_FALSE(res.Initialized());
}

TEST_F(ResourceTest, ACallbackThatLoadsAgainWaitsForTheNextUpdate) {
    auto manager = std::make_unique<FileResourceManager>(root);
    // Taken before the manager is moved into the component. The move passes on ownership only and
    // the object stays where it is, so the reference remains valid.
    FileResourceManager& files = *manager;
    ResourceComponent res(std::move(manager));
    int loads = 0;
    LoadAssetCallbacks again;
    again.LoadAssetSuccessCallback = [&](const std::string& n, const AssetPtr&, float, const UserData&) {
        // Asks again after the first and second load and stops at the third, so the chain ends by
        // itself.
        if (++loads < 3) res.LoadAsset(n, again);
    };
    res.LoadAsset("Assets/Game/UI/Hello.txt", again);
    res.Update();
    EXPECT_EQ(loads, 1);
    // The request made inside the callback is still waiting. Had the same Update() picked it up,
    // all three loads would have been done by now.
    EXPECT_EQ(files.PendingCount(), 1u);
    res.Update();
    res.Update();
    EXPECT_EQ(loads, 3);
}

// A manager whose initialisations end when the test says so (or never), counting them.
class SlowInit : public IResourceManager {
  public:
    // Keeps the callback in place of calling it. A second start replaces the one still pending.
    void ToInitResources(InitResourcesCompleteCallback callback) override {
        ++starts;
        pending = std::move(callback);
    }
    void Finish() {
        // The callback is moved out before it is called, so one that starts another initialisation
        // can store its successor in `pending`. With nothing pending the call is skipped.
        if (auto callback = std::move(pending)) callback();
    }
    void ToUpdateResources(UpdateResourcesCompleteCallback) override {}
    void ToLoadAsset(const std::string&, const std::string&, int, LoadAssetCallbacks, UserData) override {}
    void ToUnloadAsset(const AssetPtr&) override {}
    void ToLoadScene(const std::string&, LoadSceneCallbacks, int, UserData) override {}
    void ToUnloadScene(const std::string&, UnloadSceneCallbacks, UserData) override {}
    bool HasCachedAsset(const std::string&) const override { return false; }
    bool HasFile(const std::string&) const override { return false; }

    int starts = 0;
    InitResourcesCompleteCallback pending;
};

// Started ahead, the initialisation is the one the first InitResources waits for, whether it ended
// before or ends after; the next InitResources (a retry) starts another.
TEST_F(ResourceTest, AnInitialisationStartedAheadIsTakenOverByTheFirstRequestOnly) {
    for (const bool endsFirst : {true, false}) {
        SCOPED_TRACE(endsFirst ? "ended before it was asked for" : "ends after");
        auto manager = std::make_unique<SlowInit>();
        SlowInit& slow = *manager;
        ResourceComponent res(std::move(manager));
        res.InitResourcesAhead();
        EXPECT_EQ(slow.starts, 1);
        EXPECT_FALSE(res.Initialized());
        if (endsFirst) slow.Finish();
        // An initialisation that ended early counts at once, even though nobody has asked for it
        // yet.
        EXPECT_EQ(res.Initialized(), endsFirst);
        int callbacks = 0;
        res.InitResources([&] { ++callbacks; });
        // Still one start: the request joined the initialisation begun ahead. If that had already
        // ended, the callback has run by now; otherwise it waits for Finish().
        EXPECT_EQ(slow.starts, 1);
        EXPECT_EQ(callbacks, endsFirst ? 1 : 0);
        // In the round that ended first nothing is pending any more, so the count stays at 1. In
        // the other round this is what answers the request.
        slow.Finish();
        EXPECT_EQ(callbacks, 1);
        EXPECT_TRUE(res.Initialized());

        res.InitResources([&] { ++callbacks; });
        EXPECT_EQ(slow.starts, 2);
        slow.Finish();
        EXPECT_EQ(callbacks, 2);
    }
}

// One that never ends leaves the request waiting, as the manager's own would, until a retry; a
// manager replaced meanwhile is started anew, and one ending after the service is gone calls nobody.
TEST_F(ResourceTest, AnInitialisationStartedAheadThatNeverEndsOrEndsTooLateCallsNobody) {
    auto manager = std::make_unique<SlowInit>();
    SlowInit& slow = *manager;
    ResourceComponent res(std::move(manager));
    res.InitResourcesAhead();
    // Taking the callback out and keeping it uncalled stands for an initialisation that never
    // ends.
    auto stuck = std::move(slow.pending); // never called
    int callbacks = 0;
    res.InitResources([&] { ++callbacks; });
    res.InitResources([&] { ++callbacks; });
    // The first request joined the stuck initialisation and the second started a new one, which
    // makes two.
    EXPECT_EQ(slow.starts, 2);
    slow.Finish();
    // Only the retry is answered; the first request's callback must not run along with it.
    EXPECT_EQ(callbacks, 1);

    auto replaced = std::make_unique<SlowInit>();
    SlowInit& next = *replaced;
    res.InitResourcesAhead();
    // The first manager is destroyed here, so `slow` must not be used from this point on.
    res.SetResourceManager(std::move(replaced)); // the first manager goes, with what it was doing
    res.InitResources([&] { ++callbacks; });
    // What was started ahead on the old manager does not count for the new one, so this request
    // has to start it.
    EXPECT_EQ(next.starts, 1);
    next.Finish();
    EXPECT_EQ(callbacks, 2);

    // Declared outside the block so that the callback outlives both the component and its manager.
    InitResourcesCompleteCallback afterwards;
    {
        auto gone = std::make_unique<SlowInit>();
        SlowInit& last = *gone;
        ResourceComponent shortLived(std::move(gone));
        shortLived.InitResourcesAhead();
        shortLived.InitResources([&] { ++callbacks; });
        afterwards = std::move(last.pending);
    }
    // Runs after the component is gone. It must neither touch it nor pass the call on, so the
    // count stays at 2.
    afterwards();
    EXPECT_EQ(callbacks, 2);
}

} // namespace
