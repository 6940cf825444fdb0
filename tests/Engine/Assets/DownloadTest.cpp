// SPDX-License-Identifier: GPL-3.0-or-later
// Downloads into the cache: a file is replaced only by a download whose size and CRC match, and
// the downloader reports its progress in files and bytes.
#include <gtest/gtest.h>

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Crc32.h"
#include "Engine/Assets/HttpClient.h"
#include "Engine/Assets/PackageTestSupport.h"
#include "Support/AssetFixture.h"
#include "Support/LoopbackAssetServer.h"

namespace {

using namespace Engine::Assets;
using namespace Tests;
namespace fs = std::filesystem;

// Runs real transfers against a loopback server and looks at what is left on disk and what was
// reported. The first test bends the server's answer in several ways through a hook and checks the
// cached file after each; the last one takes a package through initialization, download and load,
// where each step relies on the one before having finished. Bytes only views the string it is
// given, so that string has to outlive the span.
std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(HttpClientTest, OnlyAMatchingDownloadReplacesTheCachedFile) {
    const fs::path dir = FreshTempDir("download");
    const std::string good(5000, 'g');
    WriteFile(dir / "served" / "file.bundle", good);
    LoopbackAssetServer server(dir / "served");
    const std::string url = server.BaseUrl() + "/file.bundle";
    // Size and CRC come from the intact content, so the altered bodies below are measured against
    // what should have arrived.
    const FileCheck expect{good.size(), Crc32::Of(Bytes(good))};
    const fs::path cached = dir / "cache" / "file.bundle";
    WriteFile(cached, "old good copy");

    enum Fault { None, Truncated, Corrupted, Longer, Missing };
    // None comes last because a successful download replaces the old copy that the faulty rounds
    // expect to find untouched.
    for (Fault fault : {Truncated, Corrupted, Longer, Missing, None}) {
        SCOPED_TRACE(fault);
        server.SetHook([&](const std::string&, httplib::Response& res) {
            std::string body = good;
            if (fault == Truncated) body.resize(100);
            // The length stays 5000 here, so the size check passes and only the CRC can tell the
            // difference.
            if (fault == Corrupted) body[10] = 'x';
            if (fault == Longer) body += "tail";
            if (fault == Missing)
                res.status = 404;
            else
                res.set_content(body, "application/octet-stream");
            return true;
        });
        std::uint64_t lastProgress = 0;
        HttpResult r = HttpClient::GetFile(url, cached.string(), expect, TransferLimits{},
                                           [&](std::uint64_t done, std::uint64_t total) {
                                               lastProgress = done;
                                               // The total is the expected size, not the length of
                                               // the body sent: in the Longer round the server
                                               // sends 5004 bytes and the total must still be 5000.
                                               EXPECT_EQ(total, good.size());
                                           });
        EXPECT_EQ(r.Ok, fault == None) << r.Error;
        EXPECT_EQ(LoopbackAssetServer::ReadFile(cached), fault == None ? good : "old good copy");
        std::size_t leftovers = 0;
        // Anything beside the cached file counts, such as a partial download left behind by a
        // failed round.
        for (const auto& e : fs::directory_iterator(cached.parent_path()))
            leftovers += e.path() != cached;
        EXPECT_EQ(leftovers, 0u);
        if (fault == None) {
            EXPECT_EQ(lastProgress, good.size());
        }
    }
    fs::remove_all(dir);
}

TEST(HttpClientTest, RefusesPlainHttpToARemoteHostBeforeConnecting) {
    // The refusal must come from the address check, as the error text below shows, so the test
    // needs no network.
    HttpResult r = HttpClient::GetText("http://example.com/DefaultPackage.version", TransferLimits{}, 100);
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Error.find("HTTPS required"), std::string::npos);
}

TEST(ResourceDownloaderTest, DownloadsWhatIsMissingWithProgressThenNothing) {
    AssetFixture fx;
    ASSERT_TRUE(fx.Pack("--targets web"));
    LoopbackAssetServer server(fx.Out);
    AssetSystem system;
    system.Initialize({(fx.Root / "none").string(), (fx.Root / "cache").string(), 3, {}});
    ResourcePackage& package = system.CreatePackage("DefaultPackage");
    WebPlayModeParameters p;
    p.RemoteServices = std::make_shared<FixedRemote>(server.BaseUrl() + "/CDN/WebGL/v1.0");
    auto init = package.InitializeAsync(p);
    // The manifest is read and the downloader is made only after initialization has succeeded.
    Wait(system, init);
    ASSERT_EQ(init->Status(), EOperationStatus::Succeed) << init->Error();

    auto downloader = package.CreateResourceDownloader();
    // Nothing is cached yet, so all four bundles are due, and the byte total must match the sizes
    // in the manifest.
    EXPECT_EQ(downloader->TotalDownloadCount(), 4);
    std::uint64_t total = 0;
    for (const auto& b : package.Manifest()->Bundles)
        total += b.FileSize;
    EXPECT_EQ(downloader->TotalDownloadBytes(), total);
    std::vector<std::pair<int, std::uint64_t>> seen;
    // The callback is set before BeginDownload so that no early report is missed. It writes to
    // locals by reference, which stay alive until the Wait below is over.
    downloader->OnDownloadProgressCallback = [&](int totalCount, int count, std::uint64_t totalBytes,
                                                 std::uint64_t bytes) {
        EXPECT_EQ(totalCount, 4);
        EXPECT_EQ(totalBytes, total);
        seen.emplace_back(count, bytes);
    };
    downloader->BeginDownload();
    Wait(system, downloader);
    ASSERT_EQ(downloader->Status(), EOperationStatus::Succeed) << downloader->Error();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), std::make_pair(4, total));
    // Byte progress may repeat a value but must not go backwards from one report to the next.
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i].second, seen[i - 1].second);
    // A new downloader leaves out bundles that are already cached, so nothing remains for it.
    EXPECT_EQ(package.CreateResourceDownloader()->TotalDownloadCount(), 0);

    // Loads now come from the cache: no further bundle request reaches the server.
    auto before = server.Requests().size();
    auto handle = package.LoadAssetAsync("Assets/Game/Art/floor.png");
    Wait(system, handle);
    ASSERT_TRUE(handle->GetAssetObject()) << handle->LastError();
    // The count was taken just before the load, so an unchanged number shows that the load sent no
    // request.
    EXPECT_EQ(server.Requests().size(), before);
}

} // namespace
