// SPDX-License-Identifier: GPL-3.0-or-later
// The package adapter against trees made by quillara-pack: offline from the built-in files, host
// and web from a loopback asset server, with the failures a player's network and disk can cause.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Common/Resource/ResourceTestSupport.h"
#include "Common/Utils/Runtime/Extension/Resource/PackageResourceManager.h"
#include "Engine/Core/Log.h"
#include "Support/LoopbackAssetServer.h"

namespace {

using namespace Tests;
using Common::Resource::PackageResourceManager;
using Common::Resource::PlayMode;
namespace fs = std::filesystem;

// Runs the package manager against a project packed anew for every test. Requests are followed by
// a pump that calls Update until the awaited callback or state appears. In host and web mode the
// loopback server hands out the packed output, downloads land in a cache folder under the
// fixture's data folder, and loads read from there; offline mode reads the built-in copy instead.
// Hooks on the server spoil or delay chosen answers, and the tests judge the outcome by callbacks,
// log lines, cached files and the list of requests. Loads are expected to succeed only after
// initialisation has.
class PackageResourceManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Log::SetEchoToStderr(false);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // half-made package.
        ASSERT_TRUE(fx.Pack("--xor-key 64"));
    }

    // Initialises a manager and waits for its callback; false when it never came.
    bool Init(PackageResourceManager& m) {
        bool called = false;
        m.ToInitResources([&] { called = true; });
        // Three things end the wait: the callback, a recorded failure, or a package whose own
        // status is Failed. Package() is tested first because it can still be null while the pump
        // runs. The failed status may be seen before the callback has come, which the extra
        // updates afterwards allow for.
        PumpUntil(m, [&] {
            return called || m.InitFailure() ||
                   (m.Package() &&
                    (m.Package()->InitializeStatus() == Engine::Assets::EOperationStatus::Failed));
        });
        for (int i = 0; i < 3; ++i)
            m.Update(); // a late callback would show up here
        return called;
    }

    // Requests all files at once and compares by name, so the order of the answers does not
    // matter. An ASSERT in here leaves only this helper; the calling test goes on.
    void LoadEveryAsset(PackageResourceManager& m) {
        LoadRecorder rec;
        int tag = 0;
        for (const auto& [path, text] : fx.Files)
            m.ToLoadAsset(path, "", 0, rec.Callbacks(), ++tag);
        // Failed loads are recorded too, so a failure ends the wait and its reason is printed
        // below.
        ASSERT_TRUE(PumpUntil(m, [&] { return rec.Records.size() == fx.Files.size(); }));
        for (const auto& r : rec.Records) {
            ASSERT_TRUE(r.Succeeded) << r.Name << ": " << r.Error;
            EXPECT_EQ(std::string(r.Asset->Text()), fx.Files.at(r.Name)) << r.Name;
            EXPECT_EQ(r.Asset->Name(), r.Name);
        }
    }

    // Lies under data, so a test that removes that folder starts again with an empty cache.
    fs::path Cache() const { return fx.Root / "data" / "AssetCache" / "DefaultPackage"; }

    AssetFixture fx;
};

TEST_F(PackageResourceManagerTest, OfflineLoadsEveryBuiltinAsset) {
    PackageResourceManager m(OptionsFor(fx, PlayMode::Offline));
    ASSERT_TRUE(Init(m));
    LoadEveryAsset(m);
    EXPECT_TRUE(m.HasFile("Assets/Game/UI/MainUIForm.prefab"));
    // Names in the package are compared with their letter case, as in the project folder.
    EXPECT_FALSE(m.HasFile("Assets/Game/UI/mainuiform.prefab"));
}

// Pictures are read the frame they are drawn: the synchronous load gives the same bytes, and
// nothing (with a reason) before initialisation or for a name the package does not hold.
TEST_F(PackageResourceManagerTest, LoadAssetNowReadsTheBuiltinBytesOnTheCallingThread) {
    PackageResourceManager m(OptionsFor(fx, PlayMode::Offline));
    std::string error;
    // Init has not run yet, so the call must return nothing and say why, without waiting.
    EXPECT_EQ(m.LoadAssetNow("Assets/Game/UI/MainUIForm.prefab", error), nullptr);
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(Init(m));
    for (const auto& [path, text] : fx.Files) {
        // Cleared on each round, so a message printed below belongs to this asset and not to an
        // earlier one.
        error.clear();
        auto asset = m.LoadAssetNow(path, error);
        ASSERT_NE(asset, nullptr) << path << ": " << error;
        EXPECT_EQ(std::string(asset->Text()), text);
    }
    error.clear();
    EXPECT_EQ(m.LoadAssetNow("Assets/Game/UI/Missing.png", error), nullptr);
    // The reason has to name the asset that was asked for.
    EXPECT_NE(error.find("Missing.png"), std::string::npos);
}

TEST_F(PackageResourceManagerTest, OfflineWithBrokenPackageStillCallsBackAndLoadsFailOneByOne) {
    // The version file is there but its manifest is gone.
    for (const auto& e : fs::directory_iterator(fx.Buildin() / "Packages" / "DefaultPackage"))
        if (e.path().extension() == ".manifest") fs::remove(e.path());
    PackageResourceManager m(OptionsFor(fx, PlayMode::Offline));
    // Offline start-up calls back even though its package failed; the trouble then shows in every
    // single load instead.
    ASSERT_TRUE(Init(m));
    LoadRecorder rec;
    m.ToLoadAsset("Assets/Game/UI/MainUIForm.prefab", "", 0, rec.Callbacks(), 1);
    m.ToLoadAsset("Assets/Game/Art/floor.png", "", 0, rec.Callbacks(), 2);
    // Waits for a count of records, as both loads are expected to answer with a failure rather
    // than stay silent.
    ASSERT_TRUE(PumpUntil(m, [&] { return rec.Records.size() == 2; }));
    for (const auto& r : rec.Records) {
        EXPECT_FALSE(r.Succeeded);
        EXPECT_EQ(r.Status, LoadResourceStatus::NotExist);
        EXPECT_NE(r.Error.find("not initialised"), std::string::npos) << r.Error;
    }
    // at() throws for an unknown name, so this also shows that the entry exists, with the failed
    // handle taken out of it.
    EXPECT_TRUE(m.AssetHandles().at("Assets/Game/UI/MainUIForm.prefab").empty());
}

TEST_F(PackageResourceManagerTest, OfflineCorruptedBuiltinBundleFailsThatLoadOnly) {
    for (const auto& e : fs::directory_iterator(fx.Buildin() / "Packages" / "DefaultPackage")) {
        if (e.path().filename().string().starts_with("assets_game_art_")) {
            std::fstream f(e.path(), std::ios::in | std::ios::out | std::ios::binary);
            // Moves to the last byte and overwrites it in place. Opening for both reading and
            // writing keeps the rest of the file, so the size still fits and the checksum has to
            // find the damage.
            f.seekp(-1, std::ios::end);
            f.put('\x55');
        }
    }
    PackageResourceManager m(OptionsFor(fx, PlayMode::Offline));
    // Initialisation passes with the damaged bundle in place; the damage comes to light when an
    // asset in it is loaded.
    ASSERT_TRUE(Init(m));
    LoadRecorder rec;
    m.ToLoadAsset("Assets/Game/Art/floor.png", "", 0, rec.Callbacks(), 1);
    m.ToLoadAsset("Assets/Game/UI/MainUIForm.prefab", "", 0, rec.Callbacks(), 2);
    ASSERT_TRUE(PumpUntil(m, [&] { return rec.Records.size() == 2; }));
    for (const auto& r : rec.Records) {
        if (r.Tag == 1) {
            EXPECT_NE(r.Error.find("CRC mismatch"), std::string::npos) << r.Error;
        }
        // Tag 2 lies in another bundle and must succeed. Checking by tag avoids relying on which
        // load answers first.
        EXPECT_EQ(r.Succeeded, r.Tag == 2);
    }
}

TEST_F(PackageResourceManagerTest, HostModeInitialisesDownloadsAndLoadsEverythingAndAScene) {
    LoopbackAssetServer server(fx.Out);
    // Has to exist before Init, or the success line would be written before anyone collects it.
    Engine::Log::Capture log;
    PackageResourceManager m(OptionsFor(fx, PlayMode::Host, server.BaseUrl()));
    ASSERT_TRUE(Init(m));
    EXPECT_TRUE(log.HasInfo("资源包初始化成功！"));
    LoadEveryAsset(m);
    // The version request carries a time stamp, so no cache between us and the server answers it.
    bool stamped = false;
    for (const auto& r : server.Requests())
        stamped |= r.starts_with("/CDN/Android/v1.0/DefaultPackage.version?t=");
    EXPECT_TRUE(stamped);
    // The package has four bundles. All are stored under their final names, and no partial file is
    // left beside them.
    EXPECT_EQ(FilesIn(Cache(), ".bundle"), 4u);
    EXPECT_EQ(FilesIn(Cache(), ".part"), 0u);
    // With no download running, both the bytes done and the total go back to 0.
    EXPECT_EQ(m.Package()->OnDemandDownloadProgress(), (std::pair<std::uint64_t, std::uint64_t>{0, 0}));

    bool sceneLoaded = false;
    LoadSceneCallbacks sc;
    sc.LoadSceneSuccessCallback = [&](const std::string& name, float, const UserData&) {
        sceneLoaded = name == "Assets/Game/Scenes/Game.scene";
    };
    m.ToLoadScene("Assets/Game/Scenes/Game.scene", sc, 0, {});
    ASSERT_TRUE(PumpUntil(m, [&] { return sceneLoaded; }));
    // Unloading with empty callbacks has to be accepted.
    m.ToUnloadScene("Assets/Game/Scenes/Game.scene", {}, {});
}

TEST_F(PackageResourceManagerTest, NextRunUsesTheCacheAndDropsDownloadsCutByACrash) {
    LoopbackAssetServer server(fx.Out);
    {
        PackageResourceManager first(OptionsFor(fx, PlayMode::Host, server.BaseUrl()));
        ASSERT_TRUE(Init(first));
        LoadEveryAsset(first);
    }
    // What a crash in the middle of a download leaves behind.
    WriteFile(Cache() / "assets_game_art_00000000.bundle.0123456789abcdef.part", "half a bundle");
    // Requests made by the first run are skipped by counting from this position.
    const auto before = server.Requests().size();
    PackageResourceManager second(OptionsFor(fx, PlayMode::Host, server.BaseUrl()));
    ASSERT_TRUE(Init(second));
    LoadEveryAsset(second);
    // Only bundle requests are counted, since start-up may still ask for the version and the
    // manifest.
    std::size_t bundleRequests = 0;
    auto requests = server.Requests();
    for (std::size_t i = before; i < requests.size(); ++i)
        bundleRequests += requests[i].ends_with(".bundle");
    EXPECT_EQ(bundleRequests, 0u);
    // The partial file planted above must be gone, although no load ever asked for it.
    EXPECT_EQ(FilesIn(Cache(), ".part"), 0u);
}

TEST_F(PackageResourceManagerTest, DamagedCachedBundleFailsOnceThenIsFetchedAgain) {
    LoopbackAssetServer server(fx.Out);
    {
        PackageResourceManager first(OptionsFor(fx, PlayMode::Host, server.BaseUrl()));
        ASSERT_TRUE(Init(first));
        LoadEveryAsset(first);
    }
    fs::path art;
    // The file name ends in a changing part, so the bundle is found by its fixed beginning.
    for (const auto& e : fs::directory_iterator(Cache()))
        if (e.path().filename().string().starts_with("assets_game_art_")) art = e.path();
    ASSERT_FALSE(art.empty());
    {
        std::fstream f(art, std::ios::in | std::ios::out | std::ios::binary);
        // Replaces the byte at position 100 without changing the length, so a comparison of sizes
        // alone would not notice it.
        f.seekp(100);
        f.put('\x5A');
    }
    PackageResourceManager m(OptionsFor(fx, PlayMode::Host, server.BaseUrl()));
    // Start-up accepts the cache as it is; the damaged bundle is discovered by the load that
    // follows.
    ASSERT_TRUE(Init(m));
    LoadRecorder rec;
    m.ToLoadAsset("Assets/Game/Art/floor.png", "", 0, rec.Callbacks(), 1);
    ASSERT_TRUE(PumpUntil(m, [&] { return rec.Records.size() == 1; }));
    EXPECT_FALSE(rec.Records[0].Succeeded);
    // The failed load also deletes the damaged file. That is what lets the next request download a
    // good copy instead of failing on the same bytes again.
    EXPECT_FALSE(fs::exists(art));
    m.ToLoadAsset("Assets/Game/Art/floor.png", "", 0, rec.Callbacks(), 2);
    ASSERT_TRUE(PumpUntil(m, [&] { return rec.Records.size() == 2; }));
    EXPECT_TRUE(rec.Records[1].Succeeded) << rec.Records[1].Error;
}

// The art bundles are served their first 1000 bytes at once and the rest only once `release`
// holds (or ten seconds have passed), so a test sees downloads under way.
void HoldArtBundlesBack(LoopbackAssetServer& server, const std::filesystem::path& out,
                        const std::atomic<bool>& release) {
    // Returning false leaves a request to the server's normal handling. The folder is copied into
    // the hook, while release is shared between the test and the server's threads and is therefore
    // atomic.
    server.SetHook([out, &release](const std::string& path, httplib::Response& res) {
        if (path.find("assets_game_art_") == std::string::npos) return false;
        // The provider runs after the hook has returned, so the bytes are kept alive by a shared
        // pointer.
        auto body = std::make_shared<std::string>(LoopbackAssetServer::ReadFile(out / path));
        // The full size is announced at the start, so the client knows the total while most of the
        // bytes are still held back.
        res.set_content_provider(body->size(), "application/octet-stream",
                                 [body, &release](size_t offset, size_t, httplib::DataSink& sink) {
                                     // The provider is called again with the number of bytes
                                     // already sent. Offset 0 sends 1000 bytes; the next call
                                     // comes with offset 1000, waits, and sends the remaining size
                                     // minus 1000. The bundle must therefore be longer than 1000
                                     // bytes.
                                     if (offset == 0) return sink.write(body->data(), 1000);
                                     // At most 10000 waits of one millisecond, so a test that
                                     // stops early does not block the server for good.
                                     for (int i = 0; i < 10000 && !release; ++i)
                                         std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                     return sink.write(body->data() + offset, body->size() - offset);
                                 });
        return true;
    });
}

TEST_F(PackageResourceManagerTest, RunningDownloadsReportTheirBytesForALoadingBar) {
    LoopbackAssetServer server(fx.Out);
    std::atomic<bool> release{false};
    HoldArtBundlesBack(server, fx.Out, release);
    PackageResourceManager m(OptionsFor(fx, PlayMode::Host, server.BaseUrl()));
    ASSERT_TRUE(Init(m));
    // The expected total comes from the manifest, not from the server's answer.
    std::uint64_t size = m.Package()->Manifest()->FindBundle("assets_game_art")->FileSize;
    LoadRecorder rec;
    m.ToLoadAsset("Assets/Game/Art/floor.png", "", 0, rec.Callbacks(), 1);
    // EXPECT on purpose: after a failed wait the test still goes on to set release, and the held
    // download can finish.
    EXPECT_TRUE(PumpUntil(m, [&] { return m.Package()->OnDemandDownloadProgress().first >= 1000; }));
    // The count stands at exactly 1000 because the server sends nothing more until release is set.
    EXPECT_EQ(m.Package()->OnDemandDownloadProgress(), (std::pair<std::uint64_t, std::uint64_t>{1000, size}));
    release = true;
    ASSERT_TRUE(PumpUntil(m, [&] { return rec.Records.size() == 1; }));
    EXPECT_TRUE(rec.Records[0].Succeeded) << rec.Records[0].Error;
    // Once the asset is delivered the download no longer counts, neither as done nor in the total.
    EXPECT_EQ(m.Package()->OnDemandDownloadProgress(), (std::pair<std::uint64_t, std::uint64_t>{0, 0}));
}

TEST_F(PackageResourceManagerTest, MissingSceneIsReportedAsAFailure) {
    PackageResourceManager m(OptionsFor(fx, PlayMode::Offline));
    ASSERT_TRUE(Init(m));
    bool failed = false, succeeded = false;
    LoadSceneCallbacks sc;
    sc.LoadSceneSuccessCallback = [&](const std::string&, float, const UserData&) { succeeded = true; };
    // Becomes true for the status NotExist alone. With another status neither flag is set, so the
    // wait runs out and the test fails.
    sc.LoadSceneFailureCallback = [&](const std::string&, LoadResourceStatus s, const std::string&,
                                      const UserData&) { failed = s == LoadResourceStatus::NotExist; };
    m.ToLoadScene("Assets/Game/Scenes/Nowhere.scene", sc, 0, {});
    ASSERT_TRUE(PumpUntil(m, [&] { return failed || succeeded; }));
    EXPECT_TRUE(failed);
}

TEST_F(PackageResourceManagerTest, WebModeDownloadsPlainBundlesOrUsesBuiltinOnes) {
    for (bool withBuildin : {false, true}) {
        SCOPED_TRACE(withBuildin ? "with built-in files" : "without built-in files");
        // Bundles cached in the first round would spare the second one its downloads and hide what
        // is being tested.
        fs::remove_all(fx.Root / "data");
        LoopbackAssetServer server(fx.Out);
        PackageResourceManager m(OptionsFor(fx, PlayMode::Web, server.BaseUrl(), withBuildin));
        ASSERT_TRUE(Init(m));
        LoadEveryAsset(m);
        std::size_t bundleRequests = 0;
        for (const auto& r : server.Requests())
            bundleRequests += r.ends_with(".bundle");
        // Without built-in files each of the four bundles is requested once; with them none is.
        EXPECT_EQ(bundleRequests, withBuildin ? 0u : 4u) << ::testing::PrintToString(server.Requests());
    }
}

// The web mode fetches every bundle before start-up goes on, the loading bar following the bytes;
// the asset loads then ask the server nothing more.
TEST_F(PackageResourceManagerTest, WebModeFetchesEveryBundleWhileInitialising) {
    LoopbackAssetServer server(fx.Out);
    std::atomic<bool> release{false};
    HoldArtBundlesBack(server, fx.Out, release);
    // What an earlier version left in the cache goes once the current bundles are all in.
    fs::create_directories(Cache());
    for (const char* stale : {"assets_game_art_0badc0de.bundle", "DefaultPackage_0ld.manifest"})
        std::ofstream(Cache() / stale) << "left by an earlier version";
    PackageResourceManager m(OptionsFor(fx, PlayMode::Web, server.BaseUrl(), false));
    // Init would wait to the end, while this test has to look at the manager in the middle of
    // start-up, so it keeps its own flag.
    bool called = false;
    m.ToInitResources([&] { called = true; });
    // Package() can still be null in the first rounds, so it is checked before the progress is
    // read.
    ASSERT_TRUE(
        PumpUntil(m, [&] { return m.Package() && m.Package()->OnDemandDownloadProgress().first >= 1000; }));
    const auto [done, total] = m.Package()->OnDemandDownloadProgress();
    std::uint64_t all = 0;
    // The total is expected to cover every bundle in the manifest, including those whose download
    // has not begun. Otherwise a loading bar would jump back as new downloads start.
    for (const auto& b : m.Package()->Manifest()->Bundles)
        all += b.FileSize;
    EXPECT_EQ(total, all);
    EXPECT_LT(done, total);
    // Start-up must not be reported while the art bundle is still held back.
    EXPECT_FALSE(called);
    // The old file stays as long as the new bundles are incomplete; it is removed only after that.
    EXPECT_TRUE(fs::exists(Cache() / "assets_game_art_0badc0de.bundle"));
    release = true;
    ASSERT_TRUE(PumpUntil(m, [&] { return called; }));
    // Four bundles and one manifest are the current set. If the planted files had stayed, the
    // counts would be 5 and 2.
    EXPECT_EQ(FilesIn(Cache(), ".bundle"), 4u);
    EXPECT_EQ(FilesIn(Cache(), ".manifest"), 1u);
    const auto asked = server.Requests().size();
    LoadEveryAsset(m);
    EXPECT_EQ(server.Requests().size(), asked) << ::testing::PrintToString(server.Requests());
}

// A bundle served wrongly stops the web mode's start-up with the reason and nothing of it cached;
// the next initialisation (重试) fetches only what is still missing.
TEST_F(PackageResourceManagerTest, WebModeBadBundleFailsStartUpAndRetryFetchesOnlyIt) {
    enum Fault { Corrupted, Truncated, Missing };
    struct Case {
        Fault fault;
        Engine::Assets::EFailureKind kind;
        long status;
    };
    // A changed bit and a halved body both arrive with status 200, so the content has to give them
    // away as BadFile. The missing bundle is recognised by its status 404 alone.
    for (const Case& c : {Case{Corrupted, Engine::Assets::EFailureKind::BadFile, 200},
                          Case{Truncated, Engine::Assets::EFailureKind::BadFile, 200},
                          Case{Missing, Engine::Assets::EFailureKind::HttpError, 404}}) {
        SCOPED_TRACE(c.fault);
        fs::remove_all(fx.Root / "data");
        LoopbackAssetServer server(fx.Out);
        // The hook runs on the server's side while the test switches the flag, hence the atomic.
        std::atomic<bool> faulty{true};
        server.SetHook([&](const std::string& path, httplib::Response& res) {
            if (!faulty || path.find("assets_game_art_") == std::string::npos) return false;
            std::string body = LoopbackAssetServer::ReadFile(fx.Out / path);
            // Flips a single bit in the middle and keeps the length.
            if (c.fault == Corrupted) body[body.size() / 2] ^= 0x01;
            // The body is cut before it is handed over, so the announced length matches the short
            // body and the transfer itself looks complete.
            if (c.fault == Truncated) body.resize(body.size() / 2);
            if (c.fault == Missing) res.status = 404;
            res.set_content(body, "application/octet-stream");
            return true;
        });
        Engine::Log::Capture log;
        PackageResourceManager m(OptionsFor(fx, PlayMode::Web, server.BaseUrl(), false));
        EXPECT_FALSE(Init(m));
        // Checked before the reads below, which go through the recorded failure.
        ASSERT_TRUE(m.InitFailure());
        EXPECT_EQ(m.InitFailure()->Kind, c.kind) << m.InitFailure()->Detail;
        EXPECT_EQ(m.InitFailure()->StatusCode, c.status);
        EXPECT_TRUE(log.HasError("资源包初始化失败："));
        // The options say that there are no built-in files, so they must not be offered as a way
        // out.
        EXPECT_FALSE(m.CanUseBuiltin());
        // The three good bundles stay cached although start-up failed, and so the retry needs only
        // one download.
        EXPECT_EQ(FilesIn(Cache(), ".bundle"), 3u);
        EXPECT_EQ(FilesIn(Cache(), ".part"), 0u);

        // The hook stays in place but now declines every request, so the server answers normally.
        faulty = false;
        const auto before = server.Requests().size();
        ASSERT_TRUE(Init(m));
        // A successful retry also has to clear the failure kept from the first attempt.
        EXPECT_FALSE(m.InitFailure());
        std::vector<std::string> bundles;
        for (std::size_t i = before; i < server.Requests().size(); ++i)
            if (server.Requests()[i].ends_with(".bundle")) bundles.push_back(server.Requests()[i]);
        // Only requests made after the first attempt are looked at, and the single bundle among
        // them must be the one that was spoiled.
        ASSERT_EQ(bundles.size(), 1u) << ::testing::PrintToString(bundles);
        EXPECT_NE(bundles[0].find("assets_game_art_"), std::string::npos);
        LoadEveryAsset(m);
    }
}

TEST_F(PackageResourceManagerTest, ServerDownMeansNoCallbackAndTheErrorLine) {
    int port;
    {
        LoopbackAssetServer probe(fx.Out);
        port = probe.Port();
    }
    Engine::Log::Capture log;
    PackageResourceManager m(OptionsFor(fx, PlayMode::Host, "http://127.0.0.1:" + std::to_string(port)));
    EXPECT_FALSE(Init(m));
    ASSERT_FALSE(log.Lines().empty());
    bool found = false;
    // The line has to be longer than its fixed beginning, which means that a reason follows it.
    for (const auto& l : log.Lines())
        found |= l.level == Engine::Log::Level::Error && l.text.starts_with("资源包初始化失败：") &&
                 l.text.size() > std::string("资源包初始化失败：").size();
    EXPECT_TRUE(found);
}

// The failure is kept for the loading screen; a second initialisation tries again from scratch,
// and the built-in package is offered only where the application carries one.
TEST_F(PackageResourceManagerTest, FailedInitTellsWhyAndASecondInitRecoversOnceTheServerIsBack) {
    int port;
    {
        LoopbackAssetServer probe(fx.Out);
        port = probe.Port();
    }
    const std::string host = "http://127.0.0.1:" + std::to_string(port);
    PackageResourceManager m(OptionsFor(fx, PlayMode::Host, host));
    // No failure may be reported before the first attempt has been made.
    EXPECT_FALSE(m.InitFailure());
    ASSERT_FALSE(Init(m));
    ASSERT_TRUE(m.InitFailure());
    EXPECT_EQ(m.InitFailure()->Kind, Engine::Assets::EFailureKind::Unreachable) << m.InitFailure()->Detail;
    // These options include the built-in files, so the loading screen may offer them after the
    // failure.
    EXPECT_TRUE(m.CanUseBuiltin());

    // Started on the port the probe gave up, because the manager keeps the address it was built
    // with.
    LoopbackAssetServer server(fx.Out, std::chrono::seconds(60), port);
    ASSERT_EQ(server.Port(), port);
    // The same manager is initialised again, so nothing left over from the failed attempt may get
    // in the way.
    ASSERT_TRUE(Init(m));
    EXPECT_FALSE(m.InitFailure());
    LoadEveryAsset(m);

    PackageResourceManager bare(OptionsFor(fx, PlayMode::Web, host, false));
    EXPECT_FALSE(bare.CanUseBuiltin());
}

TEST_F(PackageResourceManagerTest, UseBuiltinInitialisesOfflineWithoutAskingTheServer) {
    LoopbackAssetServer server(fx.Out);
    // Answers every request with 404, the version included. The server can be reached, so the kind
    // is HttpError and not Unreachable.
    server.SetHook([](const std::string&, httplib::Response& res) {
        res.status = 404;
        return true;
    });
    PackageResourceManager m(OptionsFor(fx, PlayMode::Host, server.BaseUrl()));
    ASSERT_FALSE(Init(m));
    EXPECT_EQ(m.InitFailure()->Kind, Engine::Assets::EFailureKind::HttpError);
    EXPECT_EQ(m.InitFailure()->StatusCode, 404);
    const auto asked = server.Requests().size();
    // Called between two initialisations: it switches the manager to offline mode, and the Init
    // below then starts from the built-in files.
    m.UseBuiltin();
    EXPECT_FALSE(m.CanUseBuiltin()); // offline already
    ASSERT_TRUE(Init(m));
    LoadEveryAsset(m);
    // Neither the second start-up nor the loads may have added a request.
    EXPECT_EQ(server.Requests().size(), asked);
}

TEST_F(PackageResourceManagerTest, PlainHttpToARemoteHostIsRefused) {
    Engine::Log::Capture log;
    PackageResourceManager m(OptionsFor(fx, PlayMode::Host, "http://assets.example.com"));
    EXPECT_FALSE(Init(m));
    EXPECT_TRUE(log.HasError("HTTPS required"));
}

// The server answers one bundle wrongly; the load fails cleanly and nothing of it stays cached.
TEST_F(PackageResourceManagerTest, CorruptedOrTruncatedDownloadFailsAndIsNotCached) {
    enum Fault { Corrupted, Truncated, CutConnection };
    // Every fault starts with an empty cache and its own server, so no bundle from an earlier
    // round can satisfy the load.
    for (Fault fault : {Corrupted, Truncated, CutConnection}) {
        SCOPED_TRACE(fault);
        fs::remove_all(fx.Root / "data");
        LoopbackAssetServer server(fx.Out);
        server.SetHook([&](const std::string& path, httplib::Response& res) {
            if (path.find("assets_game_art_") == std::string::npos) return false;
            std::string body = LoopbackAssetServer::ReadFile(fx.Out / path);
            if (fault == Corrupted) body[body.size() / 2] ^= 0x01;
            if (fault == Truncated) body.resize(body.size() / 2);
            if (fault == CutConnection) {
                auto size = body.size();
                // The full size is announced, half of the body is sent, and the second call breaks
                // off. The client sees fewer bytes than promised, whereas the truncated answer
                // above is complete by its own length.
                res.set_content_provider(size, "application/octet-stream",
                                         [body](size_t offset, size_t, httplib::DataSink& sink) {
                                             if (offset > 0) return false; // the connection drops halfway
                                             sink.write(body.data(), body.size() / 2);
                                             return true;
                                         });
                return true;
            }
            res.set_content(body, "application/octet-stream");
            return true;
        });
        PackageResourceManager m(OptionsFor(fx, PlayMode::Host, server.BaseUrl()));
        // Host mode fetches bundles when an asset needs them, so start-up succeeds and the fault
        // appears in the load.
        ASSERT_TRUE(Init(m));
        LoadRecorder rec;
        m.ToLoadAsset("Assets/Game/Art/floor.png", "", 0, rec.Callbacks(), 1);
        m.ToLoadAsset("Assets/Game/UI/MainUIForm.prefab", "", 0, rec.Callbacks(), 2);
        ASSERT_TRUE(PumpUntil(m, [&] { return rec.Records.size() == 2; }));
        for (const auto& r : rec.Records) {
            // The load from the art bundle fails and the other one is not affected by it.
            EXPECT_EQ(r.Succeeded, r.Tag == 2) << r.Error;
            if (r.Tag == 1) {
                EXPECT_EQ(r.Status, LoadResourceStatus::NotExist);
            }
        }
        EXPECT_EQ(FilesIn(Cache(), ".bundle"), 1u); // only the good UI bundle
        EXPECT_EQ(FilesIn(Cache(), ".part"), 0u);
    }
}

TEST_F(PackageResourceManagerTest, ManifestWithUnsafeFileNameIsRefused) {
    // Each entry would leave the cache folder or name no plain file in it: a step upwards, an
    // absolute path, a subfolder, an empty name, the parent itself and a backslash path.
    const std::string evil[] = {"../evil", "/tmp/evil", "sub/evil", "", "..", "sub\\evil"};
    for (const std::string& name : evil) {
        SCOPED_TRACE(name);
        fs::remove_all(fx.Root / "data");
        LoopbackAssetServer server(fx.Out);
        server.SetHook([&](const std::string& path, httplib::Response& res) {
            if (!path.ends_with(".manifest")) return false;
            auto j = nlohmann::json::parse(LoopbackAssetServer::ReadFile(fx.Out / path));
            // Changing one file name is enough, for a single bad entry must cause the whole
            // manifest to be refused.
            j["Bundles"][0]["FileName"] = name;
            res.set_content(j.dump(), "application/json");
            return true;
        });
        Engine::Log::Capture log;
        PackageResourceManager m(OptionsFor(fx, PlayMode::Host, server.BaseUrl()));
        EXPECT_FALSE(Init(m));
        EXPECT_TRUE(log.HasError("资源包初始化失败："));
        // From data/AssetCache/DefaultPackage the name "../evil" leads to data/AssetCache/evil, so
        // this is where a followed name would show.
        EXPECT_FALSE(fs::exists(fx.Root / "data" / "AssetCache" / "evil"));
        // Nothing may be written at all, not even the refused manifest.
        EXPECT_EQ(FilesIn(fx.Root / "data"), 0u);
    }
}

TEST_F(PackageResourceManagerTest, UnsafeVersionAnswerIsRefused) {
    LoopbackAssetServer server(fx.Out);
    server.SetHook([](const std::string& path, httplib::Response& res) {
        if (!path.ends_with(".version")) return false;
        // Path steps in place of a version; the answer has to be turned down, and start-up ends
        // without its callback.
        res.set_content("../../evil", "text/plain");
        return true;
    });
    Engine::Log::Capture log;
    PackageResourceManager m(OptionsFor(fx, PlayMode::Host, server.BaseUrl()));
    EXPECT_FALSE(Init(m));
    EXPECT_TRUE(log.HasError("unusable package version"));
}

TEST_F(PackageResourceManagerTest, TwoLoadsOneUnloadKeepTheSecondHandle) {
    PackageResourceManager m(OptionsFor(fx, PlayMode::Offline));
    ASSERT_TRUE(Init(m));
    const std::string name = "Assets/Game/UI/MainUIForm.prefab";
    LoadRecorder rec;
    m.ToLoadAsset(name, "", 0, rec.Callbacks(), 1);
    m.ToLoadAsset(name, "", 0, rec.Callbacks(), 2);
    ASSERT_TRUE(PumpUntil(m, [&] { return rec.Records.size() == 2; }));
    ASSERT_TRUE(rec.Records[0].Succeeded && rec.Records[1].Succeeded);
    // Both loads deliver the same asset object, yet each has a handle of its own. An unload
    // therefore gives back one handle and not the asset as a whole.
    EXPECT_EQ(rec.Records[0].Asset->InstanceId(), rec.Records[1].Asset->InstanceId());
    // A copy of the queue: the handles must stay reachable for the checks below after the manager
    // has dropped them.
    auto handles = m.AssetHandles().at(name);
    ASSERT_EQ(handles.size(), 2u);

    // The two records hold the same object, so the object cannot say which handle is meant; the
    // one at the front, from the first load, is released.
    m.ToUnloadAsset(rec.Records[0].Asset);
    EXPECT_FALSE(handles[0]->IsValid());
    EXPECT_TRUE(handles[1]->IsValid());
    ASSERT_EQ(m.AssetHandles().at(name).size(), 1u);
    EXPECT_EQ(m.AssetHandles().at(name).front(), handles[1]);
    EXPECT_TRUE(m.HasCachedAsset(name));

    // An object that did not come through this manager changes nothing.
    m.ToUnloadAsset(std::make_shared<const Asset>(name, "Template", nullptr));
    m.ToUnloadAsset(nullptr);
    EXPECT_EQ(m.AssetHandles().at(name).size(), 1u);

    m.ToUnloadAsset(rec.Records[1].Asset);
    EXPECT_FALSE(handles[1]->IsValid());
    // With the last handle gone the asset no longer counts as cached.
    EXPECT_FALSE(m.HasCachedAsset(name));
}

TEST_F(PackageResourceManagerTest, FailedLoadLeavesNoDeadHandleInTheQueue) {
    // A live handle of one asset, then a load that fails: the failed handle must not linger.
    PackageResourceManager offline(OptionsFor(fx, PlayMode::Offline));
    ASSERT_TRUE(Init(offline));
    const std::string name = "Assets/Game/Art/floor.png";
    LoadRecorder rec;
    offline.ToLoadAsset(name, "", 0, rec.Callbacks(), 1);
    ASSERT_TRUE(PumpUntil(offline, [&] { return rec.Records.size() == 1; }));
    ASSERT_TRUE(rec.Records[0].Succeeded);
    offline.ToLoadAsset("Assets/Game/Nowhere.png", "", 0, rec.Callbacks(), 2);
    ASSERT_TRUE(PumpUntil(offline, [&] { return rec.Records.size() == 2; }));
    EXPECT_FALSE(rec.Records[1].Succeeded);
    // The failed name keeps an empty entry; its handle has been removed.
    EXPECT_TRUE(offline.AssetHandles().at("Assets/Game/Nowhere.png").empty());
    // Fetched before the unload, which takes the handle out of the queue.
    auto live = offline.AssetHandles().at(name).front();
    offline.ToUnloadAsset(rec.Records[0].Asset);
    EXPECT_FALSE(live->IsValid());
}

TEST_F(PackageResourceManagerTest, UpdateCallsBackOnceAndSavesTheVersion) {
    // Held by pointer so that the test can shut the server down halfway through.
    auto server = std::make_unique<LoopbackAssetServer>(fx.Out);
    Engine::Log::Capture log;
    PackageResourceManager m(OptionsFor(fx, PlayMode::Host, server->BaseUrl()));
    ASSERT_TRUE(Init(m));
    // Collects every answer instead of just the last one, so a second callback would be noticed.
    std::vector<bool> results;
    m.ToUpdateResources([&](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(PumpUntil(m, [&] { return !results.empty(); }));
    // A few more updates after the answer give a repeated callback the chance to appear.
    for (int i = 0; i < 5; ++i)
        m.Update();
    ASSERT_EQ(results, std::vector<bool>{true});
    ASSERT_TRUE(m.PackageVersion().has_value());
    EXPECT_TRUE(log.HasInfo("Updated package Version : " + *m.PackageVersion()));
    // The version on disk must equal the one the manager reports.
    EXPECT_EQ(LoopbackAssetServer::ReadFile(Cache() / "DefaultPackage.version"), *m.PackageVersion());

    // The server goes away: a version is still known, yet the routine answers once, with failure.
    server.reset();
    results.clear();
    m.ToUpdateResources([&](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(PumpUntil(m, [&] { return !results.empty(); }));
    for (int i = 0; i < 5; ++i)
        m.Update();
    // The version known from before must not turn the failed request into a success.
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(PackageResourceManagerTest, EditorSimulationLoadsStraightFromTheProject) {
    // No server address is given, and the shared helper expects the same names and texts as from a
    // packed build.
    PackageResourceManager m(OptionsFor(fx, PlayMode::EditorSimulate));
    ASSERT_TRUE(Init(m));
    LoadEveryAsset(m);
}

TEST_F(PackageResourceManagerTest, UnknownModeStartsNothing) {
    auto options = OptionsFor(fx, PlayMode::Offline);
    // None of the modes used in the other tests, so no start-up routine should match it.
    options.Mode = 7;
    PackageResourceManager m(options);
    bool called = false;
    m.ToInitResources([&] { called = true; });
    // A fixed number of rounds, because there is no event to wait for when nothing is expected to
    // happen.
    for (int i = 0; i < 20; ++i)
        m.Update();
    EXPECT_FALSE(called);
}

} // namespace
