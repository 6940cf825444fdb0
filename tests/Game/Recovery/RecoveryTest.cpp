// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up against an asset server that fails once in one way and is then fixed: the loading
// screen names the failure, offers 重试 (and 使用内置资源), and a tap on it reaches the main menu.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Automation/LaunchOptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/FrameLoop.h"
#include "GameApplication.h"
#include "Support/AssetFixture.h"
#include "Support/LoopbackAssetServer.h"

namespace {

using namespace Tests;
namespace fs = std::filesystem;

enum class Fault { VersionMissing, GarbageManifest, OversizedSize, CorruptBundle, TruncatedBundle };

struct Case {
    const char* Name;
    Fault What;
    const char* Message;
};

class RecoveryTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        Engine::Log::SetEchoToStderr(false);
        tree = FreshTempDir("recovery-tree");
        const std::string cmd = std::string(QUILLARA_PACK_EXE) + " --project '" + QUILLARA_SOURCE_DIR_TEXT +
                                "' --out '" + tree.string() + "' --targets host > /dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(tree, ec);
    }

    // A headless, seeded run in `dir` of the script at dir/run.qscript: from the server at `host`,
    // or offline without one.
    static Engine::Automation::LaunchOptions RunOptions(const fs::path& dir,
                                                        const std::optional<std::string>& host) {
        Engine::Automation::LaunchOptions options;
        options.Headless = true;
        options.Seed = 1;
        options.DataDir = (dir / "data").string();
        options.Script = (dir / "run.qscript").string();
        options.Screenshots = (dir / "shots").string();
        if (host) {
            options.PlayMode = "host";
            options.AssetHost = *host;
        }
        return options;
    }

    // Runs the game headless on a fresh data folder with the script; returns its exit code.
    int Play(const LoopbackAssetServer& server, const std::string& script,
             Quillara::GameApplication::FrameRunner runner = {}) {
        return Play(server.BaseUrl(), script, std::move(runner));
    }
    int Play(const std::string& host, const std::string& script,
             Quillara::GameApplication::FrameRunner runner) {
        const fs::path dir = FreshTempDir("recovery-run");
        WriteFile(dir / "run.qscript", script);
        std::ostringstream err;
        const int code = Quillara::GameApplication::Run(RunOptions(dir, host), err, std::move(runner));
        EXPECT_EQ(code, 0) << err.str();
        std::error_code ec;
        fs::remove_all(dir, ec);
        return code;
    }

    // The first answer of the kind the fault spoils is spoilt; every later one is sound.
    static LoopbackAssetServer::Hook FailOnce(Fault fault) {
        auto spent = std::make_shared<std::atomic<bool>>(false);
        return [fault, spent](const std::string& path, httplib::Response& res) {
            const bool bundle = path.find("assets_game_ui_") != std::string::npos;
            const bool hit = (fault == Fault::VersionMissing && path.ends_with(".version")) ||
                             ((fault == Fault::GarbageManifest || fault == Fault::OversizedSize) &&
                              path.ends_with(".manifest")) ||
                             ((fault == Fault::CorruptBundle || fault == Fault::TruncatedBundle) && bundle);
            if (!hit || spent->exchange(true)) return false;
            std::string body = LoopbackAssetServer::ReadFile(tree / path);
            switch (fault) {
            case Fault::VersionMissing:
                res.status = 404;
                return true;
            case Fault::GarbageManifest:
                body = "<html>502 Bad Gateway</html>";
                break;
            case Fault::OversizedSize: {
                auto at = body.find("\"FileSize\":");
                body.replace(at, std::string("\"FileSize\":").size(), "\"FileSize\":1e66,\"Was\":");
                break;
            }
            case Fault::CorruptBundle:
                body[body.size() / 2] ^= 0x20;
                break;
            case Fault::TruncatedBundle:
                body.resize(body.size() / 2);
                break;
            }
            res.set_content(body, "application/octet-stream");
            return true;
        };
    }

    static inline fs::path tree;
};

const char* ConsentAgreed = "expect-visible **/ConsentCanvas/**/ConfirmButton\n"
                            "tap **/ConsentCanvas/**/ConfirmButton\n";

TEST_F(RecoveryTest, EachFailureShowsItsScreenAndRetryWorksOnceTheServerIsFixed) {
    const Case cases[] = {
        {"version_missing", Fault::VersionMissing, "资源服务器上没有这个版本的资源（404）。"},
        {"garbage_manifest", Fault::GarbageManifest, "资源服务器发来的资源清单无效。"},
        {"oversized_size", Fault::OversizedSize, "资源服务器发来的资源清单无效。"},
        {"corrupt_bundle", Fault::CorruptBundle, "游戏界面加载失败：资源文件缺失或已损坏。"},
        {"truncated_bundle", Fault::TruncatedBundle, "游戏界面加载失败：资源文件缺失或已损坏。"},
    };
    LoopbackAssetServer server(tree);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        server.SetHook(FailOnce(c.What));
        Play(server, std::string(ConsentAgreed) + "expect-text **/Loading/ErrorText " + c.Message +
                         "\n"
                         "expect-visible **/Loading/RetryButton\n"
                         "expect-visible **/Loading/UseBuiltinButton\n"
                         "expect-absent Default/MainUI\n"
                         "tap **/Loading/RetryButton\n"
                         "expect-visible Default/MainUI/**/StartGameButton\n"
                         "expect-absent **/Loading/ErrorText\n"
                         "tap Default/MainUI/**/StartGameButton\n"
                         "expect-visible Default/BottomUI/**/NextWeekButton\n");
    }
}

// The server is down at start; it comes back (on the same port) right after the failure, between
// two frames, and the player's tap on 重试 reaches the main menu.
TEST_F(RecoveryTest, ServerDownShowsItsScreenAndRetryWorksOnceTheServerIsUp) {
    int port;
    {
        LoopbackAssetServer probe(tree);
        port = probe.Port();
    }
    std::unique_ptr<LoopbackAssetServer> server;
    Engine::Log::Capture log;
    auto runner = [&](Engine::Platform::FrameLoop& loop) {
        while (!loop.QuitRequested()) {
            loop.RunFrame();
            if (!server && log.HasError("资源包初始化失败"))
                server = std::make_unique<LoopbackAssetServer>(tree, std::chrono::seconds(60), port);
        }
        return loop.ExitCode();
    };
    Play("http://127.0.0.1:" + std::to_string(port),
         std::string(ConsentAgreed) +
             "expect-text **/Loading/ErrorText 无法连接资源服务器，请检查网络后重试。\n"
             "tap **/Loading/RetryButton\n"
             "expect-visible Default/MainUI/**/StartGameButton\n",
         runner);
    ASSERT_TRUE(server);
    EXPECT_FALSE(server->Requests().empty());
}

TEST_F(RecoveryTest, TheBuiltinPackageServesWhileTheServerStaysBroken) {
    LoopbackAssetServer server(tree);
    server.SetHook([](const std::string& path, httplib::Response& res) {
        if (!path.ends_with(".version")) return false;
        res.status = 404;
        return true;
    });
    Play(server, std::string(ConsentAgreed) +
                     "expect-visible **/Loading/UseBuiltinButton\n"
                     "tap **/Loading/RetryButton\n"
                     "expect-text **/Loading/ErrorText 资源服务器上没有这个版本的资源（404）。\n"
                     "tap **/Loading/UseBuiltinButton\n"
                     "expect-visible Default/MainUI/**/StartGameButton\n"
                     "expect-absent **/Loading/RetryButton\n");
    // Only the version was ever asked for: no bundle came from the broken server.
    for (const auto& r : server.Requests())
        EXPECT_NE(r.find(".version"), std::string::npos) << r;
}

// Offline, the main menu's backdrop is decoded on a thread while the window opens and its
// pictures come from the built-in package; from a server they come through the resource service
// and are decoded when first drawn. The menu's first frame is the same, pixel for pixel.
TEST_F(RecoveryTest, TheMainMenuLooksTheSameOfflineAndFromTheServer) {
    LoopbackAssetServer server(tree);
    auto menu = [&](std::optional<std::string> host) {
        const fs::path dir = FreshTempDir("recovery-menu");
        WriteFile(dir / "run.qscript", std::string(ConsentAgreed) +
                                           "expect-visible Default/MainUI/**/StartGameButton\n"
                                           "screenshot menu\n");
        std::ostringstream err;
        EXPECT_EQ(Quillara::GameApplication::Run(RunOptions(dir, host), err), 0) << err.str();
        SDL_Surface* shot = IMG_Load((dir / "shots" / "menu.png").string().c_str());
        SDL_Surface* pixels = shot ? SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        std::vector<Uint32> out;
        if (pixels)
            for (int y = 0; y < pixels->h; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                                                  y * pixels->pitch);
                out.insert(out.end(), row, row + pixels->w);
            }
        SDL_FreeSurface(pixels);
        SDL_FreeSurface(shot);
        std::error_code ec;
        fs::remove_all(dir, ec);
        return out;
    };
    const auto offline = menu(std::nullopt);
    const auto served = menu(server.BaseUrl());
    ASSERT_EQ(offline.size(), 1280u * 720u);
    ASSERT_EQ(served.size(), offline.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < offline.size(); ++i)
        differing += offline[i] != served[i];
    EXPECT_EQ(differing, 0u);
}

} // namespace
