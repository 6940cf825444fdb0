// SPDX-License-Identifier: GPL-3.0-or-later
// A broken or hostile asset server on the loopback: manifests that would read local files, switch
// their checks off or fill the disk are refused (served or cached), slow answers are cut off by
// the limits, and redirects are followed only within the address rules.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/HttpClient.h"
#include "Engine/Assets/PackageTestSupport.h"
#include "Engine/Assets/SafeName.h"
#include "Engine/Core/Log.h"
#include "Support/AssetFixture.h"
#include "Support/LoopbackAssetServer.h"

namespace {

using namespace Engine::Assets;
using namespace Tests;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Limits small enough that a test of them takes a few seconds.
TransferLimits QuickLimits() {
    TransferLimits l;
    l.ConnectSeconds = 2;
    l.TotalSeconds = 3;
    l.LowSpeedBytesPerSecond = 512;
    l.LowSpeedSeconds = 1;
    return l;
}

class HostileServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Log::SetEchoToStderr(false);
        ASSERT_TRUE(fx.Pack("--targets web"));
    }

    fs::path Cache() const { return fx.Root / "cache" / "DefaultPackage"; }
    fs::path Served() const { return fx.Web(); }
    std::string ManifestName() const {
        return "DefaultPackage_" + LoopbackAssetServer::ReadFile(Served() / "DefaultPackage.version") +
               ".manifest";
    }
    nlohmann::json GoodManifest() const {
        return nlohmann::json::parse(LoopbackAssetServer::ReadFile(Served() / ManifestName()));
    }

    // Initialises a web package against the server; the operation has ended when this returns.
    std::shared_ptr<InitializationOperation> Init(LoopbackAssetServer& server) {
        system = std::make_unique<AssetSystem>();
        system->Initialize({(fx.Root / "none").string(), (fx.Root / "cache").string(), 2, QuickLimits()});
        package = &system->CreatePackage("DefaultPackage");
        WebPlayModeParameters p;
        p.RemoteServices = std::make_shared<FixedRemote>(server.BaseUrl() + "/CDN/WebGL/v1.0");
        auto op = package->InitializeAsync(p);
        Wait(*system, op);
        return op;
    }

    // Serves this manifest text in place of the packed one.
    void ServeManifest(LoopbackAssetServer& server, std::string text) {
        server.SetHook([text](const std::string& path, httplib::Response& res) {
            if (!path.ends_with(".manifest")) return false;
            res.set_content(text, "application/json");
            return true;
        });
    }

    AssetFixture fx;
    std::unique_ptr<AssetSystem> system;
    ResourcePackage* package = nullptr;
};

TEST_F(HostileServerTest, ServedManifestAskingForSimulationIsRefusedAndNothingLocalIsRead) {
    WriteFile(fx.Root / "secret" / "Assets" / "Game" / "UI" / "MainUIForm.prefab", "player's own file");
    LoopbackAssetServer server(fx.Out);
    for (const std::string& root :
         {(fx.Root / "secret").string(), std::string("../../secret"), std::string("/")}) {
        SCOPED_TRACE(root);
        fs::remove_all(fx.Root / "cache");
        nlohmann::json j = GoodManifest();
        j["Simulate"] = true;
        j["SimulateRoot"] = root;
        ServeManifest(server, j.dump());
        auto op = Init(server);
        EXPECT_EQ(op->Status(), EOperationStatus::Failed);
        EXPECT_EQ(op->FailureKind(), EFailureKind::BadManifest);
        EXPECT_NE(op->Error().find("simulation"), std::string::npos) << op->Error();
        EXPECT_FALSE(fs::exists(Cache() / ManifestName())); // a refused answer is not cached
        auto handle = package->LoadAssetAsync("Assets/Game/UI/MainUIForm.prefab");
        Wait(*system, handle);
        EXPECT_FALSE(handle->GetAssetObject());
    }
}

// A cached manifest passes the same checks when it is reused; one that fails is dropped, and the
// server's current answer replaces it.
TEST_F(HostileServerTest, CachedManifestThatFailsTheChecksIsDroppedAndFetchedAgain) {
    auto simulate = GoodManifest();
    simulate["Simulate"] = true;
    simulate["SimulateRoot"] = "/";
    auto endless = GoodManifest();
    endless["Bundles"][0]["FileSize"] = 0;
    auto unchecked = GoodManifest();
    unchecked["Bundles"][0]["LoadCRC"] = "";
    LoopbackAssetServer server(fx.Out);
    for (const nlohmann::json& cached : {simulate, endless, unchecked}) {
        fs::remove_all(fx.Root / "cache");
        WriteFile(Cache() / ManifestName(), cached.dump());
        Engine::Log::Capture log;
        auto op = Init(server);
        ASSERT_EQ(op->Status(), EOperationStatus::Succeed) << op->Error();
        EXPECT_TRUE(log.HasError("cached manifest"));
        EXPECT_FALSE(package->Manifest()->Simulate);
        EXPECT_EQ(LoopbackAssetServer::ReadFile(Cache() / ManifestName()),
                  LoopbackAssetServer::ReadFile(Served() / ManifestName()));
        auto handle = package->LoadAssetAsync("Assets/Game/UI/MainUIForm.prefab");
        Wait(*system, handle);
        ASSERT_TRUE(handle->GetAssetObject()) << handle->LastError();
    }
}

TEST_F(HostileServerTest, EveryBadSizeOrCrcRefusesTheServedManifest) {
    const std::pair<const char*, nlohmann::json> faults[] = {
        {"FileSize", 0},
        {"FileSize", -1},
        {"FileSize", 1e66},
        {"FileSize", 18446744073709551615ull},
        {"FileSize", nlohmann::json::parse("18446744073709551616")},
        {"FileSize", 2.5},
        {"FileSize", "100"},
        {"FileCRC", ""},
        {"FileCRC", "-5"},
        {"LoadCRC", ""},
        {"LoadCRC", "4294967296"},
    };
    LoopbackAssetServer server(fx.Out);
    for (const auto& [key, value] : faults) {
        SCOPED_TRACE(std::string(key) + " = " + value.dump());
        fs::remove_all(fx.Root / "cache");
        nlohmann::json j = GoodManifest();
        j["Bundles"][0][key] = value;
        ServeManifest(server, j.dump());
        auto op = Init(server);
        EXPECT_EQ(op->Status(), EOperationStatus::Failed);
        EXPECT_EQ(op->FailureKind(), EFailureKind::BadManifest) << op->Error();
    }
}

// With a CRC of "0" the bundle is still checked when it is opened: the download whose file CRC
// matches but whose content is not the one the manifest names fails its load.
TEST_F(HostileServerTest, LoadCrcOfZeroStillChecksTheBundle) {
    LoopbackAssetServer server(fx.Out);
    nlohmann::json j = GoodManifest();
    for (auto& b : j["Bundles"])
        b["LoadCRC"] = "0";
    ServeManifest(server, j.dump());
    auto op = Init(server);
    ASSERT_EQ(op->Status(), EOperationStatus::Succeed) << op->Error();
    auto handle = package->LoadAssetAsync("Assets/Game/UI/MainUIForm.prefab");
    Wait(*system, handle);
    EXPECT_FALSE(handle->GetAssetObject());
    EXPECT_NE(handle->LastError().find("CRC mismatch"), std::string::npos) << handle->LastError();
}

// One byte every 0.9 s stays above a "1 byte per second" rule for ever; the low-speed limit cuts it
// off, and a server that sends fast enough but never ends meets the total time limit.
TEST_F(HostileServerTest, DribblingAndEndlessAnswersAreCutOffByTheLimits) {
    LoopbackAssetServer server(fx.Out);
    enum Kind { Dribble, Endless };
    for (Kind kind : {Dribble, Endless}) {
        SCOPED_TRACE(kind);
        server.SetHook([kind](const std::string&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [kind](size_t offset, httplib::DataSink& sink) {
                if (offset > (std::size_t(8) << 20) || !sink.is_writable()) return false; // stops by itself
                const std::string chunk = kind == Dribble ? std::string(1, 'x') : std::string(8192, 'x');
                std::this_thread::sleep_for(std::chrono::milliseconds(kind == Dribble ? 900 : 20));
                return sink.write(chunk.data(), chunk.size());
            });
            return true;
        });
        const auto start = Clock::now();
        HttpResult r = HttpClient::GetText(server.BaseUrl() + "/DefaultPackage.version", QuickLimits(),
                                           std::size_t(64) << 20);
        const auto took = std::chrono::duration<double>(Clock::now() - start).count();
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Failure, EFailureKind::TooSlow) << r.Error;
        EXPECT_LT(took, 6.0);
    }
    // A package's bundle download meets the same limits, and leaves nothing behind.
    server.SetHook({});
    auto op = Init(server);
    ASSERT_EQ(op->Status(), EOperationStatus::Succeed) << op->Error();
    server.SetHook([](const std::string& path, httplib::Response& res) {
        if (!path.ends_with(".bundle")) return false;
        res.set_chunked_content_provider("application/octet-stream",
                                         [](size_t offset, httplib::DataSink& sink) {
                                             if (offset > 64 || !sink.is_writable()) return false;
                                             std::this_thread::sleep_for(std::chrono::milliseconds(900));
                                             return sink.write("x", 1);
                                         });
        return true;
    });
    auto handle = package->LoadAssetAsync("Assets/Game/UI/MainUIForm.prefab");
    Wait(*system, handle);
    EXPECT_FALSE(handle->GetAssetObject());
    EXPECT_EQ(FilesIn(Cache(), ".part"), 0u);
}

TEST_F(HostileServerTest, RedirectsAreFollowedWithinTheRulesOrReportedAsRedirects) {
    LoopbackAssetServer server(fx.Out);
    const std::string base = server.BaseUrl();
    // The version file is answered by a redirect of the kind under test; "/moved/..." serves it.
    auto redirect = [&](std::string target, int status = 302) {
        server.SetHook([target, status](const std::string& path, httplib::Response& res) {
            if (path.starts_with("moved/")) {
                res.set_content("c-moved", "text/plain");
                return true;
            }
            if (!path.ends_with(".version")) return false;
            res.status = status;
            if (!target.empty()) res.set_header("Location", target);
            res.set_content("<html>moved</html>", "text/html");
            return true;
        });
    };
    struct Case {
        std::string Target;
        int Status;
        bool Followed;
        const char* Error;
    };
    const Case cases[] = {
        {base + "/moved/DefaultPackage.version", 302, true, ""},
        {"/moved/DefaultPackage.version", 301, true, ""},
        {base + "/moved/DefaultPackage.version", 307, true, ""},
        {"http://assets.example.com/DefaultPackage.version", 302, false, "refused address"},
        {"file:///etc/passwd", 302, false, "refused address"},
        {"", 302, false, "without a target"},
        {base + "/DefaultPackage.version", 302, false, "too many redirects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Target + " " + std::to_string(c.Status));
        redirect(c.Target, c.Status);
        HttpResult r = HttpClient::GetText(base + "/DefaultPackage.version", QuickLimits(), 256);
        EXPECT_EQ(r.Ok, c.Followed) << r.Error;
        if (c.Followed) {
            EXPECT_EQ(r.Body, "c-moved");
        } else {
            EXPECT_EQ(r.Failure, EFailureKind::Redirect);
            EXPECT_NE(r.Error.find(c.Error), std::string::npos) << r.Error;
        }
    }
    // Through the package: a refused redirect is a redirect, not a malformed manifest.
    redirect("http://assets.example.com/x");
    auto op = Init(server);
    EXPECT_EQ(op->Status(), EOperationStatus::Failed);
    EXPECT_EQ(op->FailureKind(), EFailureKind::Redirect) << op->Error();
}

// Connections are checked where they are made, against the addresses a stub resolver gives: a
// name that looked remote when it was allowed and then resolves to this machine is refused before
// anything is sent (as a remote host's redirect there is), plain http goes only to this machine,
// and a name of this machine asked for directly works.
TEST_F(HostileServerTest, AConnectionGoesOnlyWhereTheAddressRulesAllowed) {
    LoopbackAssetServer server(fx.Out);
    server.SetHook([](const std::string&, httplib::Response& res) {
        res.set_content("c-ok", "text/plain");
        return true;
    });
    const std::string port = std::to_string(server.Port());
    std::map<std::string, std::vector<std::vector<std::string>>> answers = {
        {"dev.test", {{"127.0.0.1"}}},
        // Remote when the request is allowed, this machine when it connects.
        {"rebind.test", {{"203.0.113.9"}, {"127.0.0.1"}}},
        // This machine while plain http is allowed, remote when it connects.
        {"rebind-http.test", {{"127.0.0.1"}, {"127.0.0.1"}, {"203.0.113.9"}}},
    };
    std::map<std::string, std::size_t> asked;
    std::mutex mutex;
    SetHostResolver([&](const std::string& host) -> std::vector<std::string> {
        std::lock_guard lock(mutex);
        auto it = answers.find(host);
        if (it == answers.end()) return {};
        const std::size_t n = asked[host]++;
        return it->second[std::min(n, it->second.size() - 1)];
    });
    struct Case {
        std::string url;
        bool ok;
        const char* error;
    };
    const Case cases[] = {
        {"http://dev.test:" + port + "/DefaultPackage.version", true, ""},
        {"https://rebind.test:" + port + "/DefaultPackage.version", false, "refused connection to 127.0.0.1"},
        {"http://rebind-http.test:" + port + "/DefaultPackage.version", false,
         "refused connection to 203.0.113.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpResult r = HttpClient::GetText(c.url, QuickLimits(), 256);
        EXPECT_EQ(r.Ok, c.ok) << r.Error;
        if (c.ok) {
            EXPECT_EQ(r.Body, "c-ok");
        } else {
            EXPECT_EQ(r.Failure, EFailureKind::Redirect);
            EXPECT_NE(r.Error.find(c.error), std::string::npos) << r.Error;
        }
    }
    SetHostResolver({});
}

// An answer larger than its kind may be is cut off while it arrives, and refused as unusable.
TEST_F(HostileServerTest, OversizedVersionOrManifestAnswersAreRefused) {
    LoopbackAssetServer server(fx.Out);
    for (const char* suffix : {".version", ".manifest"}) {
        SCOPED_TRACE(suffix);
        server.SetHook([suffix](const std::string& path, httplib::Response& res) {
            if (!path.ends_with(suffix)) return false;
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset > (std::size_t(80) << 20) || !sink.is_writable()) return false;
                const std::string chunk(std::size_t(1) << 20, '7');
                return sink.write(chunk.data(), chunk.size());
            });
            return true;
        });
        auto op = Init(server);
        EXPECT_EQ(op->Status(), EOperationStatus::Failed);
        EXPECT_EQ(op->FailureKind(), EFailureKind::BadManifest) << op->Error();
        EXPECT_NE(op->Error().find("larger than expected"), std::string::npos) << op->Error();
    }
}

TEST_F(HostileServerTest, MissingVersionAndDownServerAreToldApart) {
    {
        LoopbackAssetServer server(fx.Out);
        server.SetHook([](const std::string& path, httplib::Response& res) {
            if (!path.ends_with(".manifest")) return false;
            res.status = 404;
            return true;
        });
        auto op = Init(server);
        EXPECT_EQ(op->FailureKind(), EFailureKind::HttpError) << op->Error();
        EXPECT_EQ(op->StatusCode(), 404);
    }
    LoopbackAssetServer gone(fx.Out);
    gone.Stop();
    auto op = Init(gone);
    EXPECT_EQ(op->FailureKind(), EFailureKind::Unreachable) << op->Error();
}

} // namespace
