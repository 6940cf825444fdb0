// SPDX-License-Identifier: GPL-3.0-or-later
// The adapter's small services: the scrambled bundle stream, the two decryption services against
// the trees quillara-pack makes, the built-in file query, and the command-line settings.
#include <gtest/gtest.h>

#include "Common/Resource/ResourceTestSupport.h"
#include "Common/Utils/Runtime/Extension/Resource/BundleStream.h"
#include "Common/Utils/Runtime/Extension/Resource/GameQueryServices.h"
#include "Common/Utils/Runtime/Extension/Resource/PackageResourceManager.h"
#include "Common/Utils/Runtime/Extension/Resource/StreamingAssetsHelper.h"
#include "Engine/Assets/PackageManifest.h"
#include "Engine/Assets/SafeName.h"
#include "Support/LoopbackAssetServer.h"

namespace {

using namespace Tests;
using namespace Common::Resource;
using Engine::Assets::PackageManifest;
namespace fs = std::filesystem;

// Checks the resource adapter's helpers against real files on disk and against package trees that
// AssetFixture packs for the test. ManifestIn reads a tree's version file to find its manifest,
// and ExpectOpens walks that manifest's bundles through a decryption service, comparing the
// extracted assets with the fixture's source bytes. The built-in file test works on process-wide
// state, because StreamingAssetsHelper's root is set through a static call before the queries. The
// command-line cases are table driven and start from fresh defaults for each row, so one row
// cannot affect the next.
TEST(BundleStreamTest, ReadUnscramblesExactlyTheBytesItReadWhereItReadThem) {
    AssetFixture fx;
    const fs::path file = fx.Root / "scrambled.bin";
    WriteFile(file, std::string{char(0x41 ^ 0x5A), char(0x42 ^ 0x5A), char(0x43 ^ 0x5A)});
    BundleStream stream(file.string(), 0x5A);
    // The 0xEE filler marks bytes that Read must leave alone; unscrambling one by mistake would
    // turn it into 0xEE ^ 0x5A = 0xB4.
    std::vector<std::uint8_t> array(8, 0xEE);
    // Asks for more than the file holds, into the middle of the array.
    EXPECT_EQ(stream.Read(array, 2, 5), 3);
    EXPECT_EQ(array, (std::vector<std::uint8_t>{0xEE, 0xEE, 'A', 'B', 'C', 0xEE, 0xEE, 0xEE}));
    // At the end of the file Read returns 0 and must not unscramble the requested range, which
    // still holds the earlier result.
    EXPECT_EQ(stream.Read(array, 0, 8), 0);
    EXPECT_EQ(array[0], 0xEE);
    // A count beyond the array's end is clamped, not written past it.
    BundleStream again(file.string(), 0x5A);
    std::vector<std::uint8_t> small(2, 0);
    // Offset 1 in a two-byte array leaves room for one byte, so a request for ten yields one and
    // the 'A' lands at index 1.
    EXPECT_EQ(again.Read(small, 1, 10), 1);
    EXPECT_EQ(small, (std::vector<std::uint8_t>{0, 'A'}));
}

// The version file is read first because its text is part of the manifest's file name. A parse
// failure is recorded with EXPECT, since ASSERT cannot be used in a function that returns a value,
// and the caller then gets an empty manifest.
PackageManifest ManifestIn(const fs::path& tree) {
    std::string version = LoopbackAssetServer::ReadFile(tree / "DefaultPackage.version");
    std::string error;
    auto m = PackageManifest::Parse(
        LoopbackAssetServer::ReadFile(tree / ("DefaultPackage_" + version + ".manifest")), error);
    EXPECT_TRUE(m) << error;
    return m ? *m : PackageManifest{};
}

// Every bundle of the tree opens through the service and holds the fixture's bytes.
void ExpectOpens(Engine::Assets::IDecryptionServices& service, const AssetFixture& fx, const fs::path& tree) {
    PackageManifest m = ManifestIn(tree);
    // An empty manifest would skip the loop below and pass without opening a single bundle.
    ASSERT_FALSE(m.Bundles.empty());
    for (const auto& b : m.Bundles) {
        Engine::Assets::DecryptFileInfo info{b.BundleName, (tree / b.FileName).string(), b.LoadCRC};
        auto result = service.LoadAssetBundle(info);
        // ASSERT leaves this function here because the entries below are read through the bundle
        // pointer; the calling test still carries on.
        ASSERT_TRUE(result.Result.Bundle) << result.Result.Error;
        for (const auto& [path, entry] : result.Result.Bundle->Entries()) {
            auto bytes = result.Result.Bundle->Extract(path);
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), fx.Files.at(path));
        }
        // get() blocks until the asynchronous load has finished. The bytes were compared above, so
        // here it is enough that a bundle comes back.
        auto later = service.LoadAssetBundleAsync(info).get();
        EXPECT_TRUE(later.Result.Bundle) << later.Result.Error;
    }
}

TEST(DecryptionServicesTest, OffsetAndStreamServicesOpenTheirTrees) {
    AssetFixture fx;
    // The packer's key has to equal the one given to the stream service below, or its tree would
    // not open.
    ASSERT_TRUE(fx.Pack("--targets host --xor-key 64"));
    PackageResourceManager::FileOffsetDecryption offset;
    ExpectOpens(offset, fx, fx.Host());
    PackageResourceManager::FileStreamDecryption stream(64);
    ExpectOpens(stream, fx, fx.Out / "CDN" / "Stream" / "v1.0");

    // The wrong key yields other bytes, which the CRC catches.
    PackageResourceManager::FileStreamDecryption wrong(65);
    PackageManifest m = ManifestIn(fx.Out / "CDN" / "Stream" / "v1.0");
    const auto& b = m.Bundles.front();
    auto result = wrong.LoadAssetBundle(
        {b.BundleName, (fx.Out / "CDN" / "Stream" / "v1.0" / b.FileName).string(), b.LoadCRC});
    EXPECT_FALSE(result.Result.Bundle);
    EXPECT_NE(result.Result.Error.find("CRC mismatch"), std::string::npos);
}

TEST(StreamingAssetsHelperTest, ListedFileExistsForAnyCrcAndOnlyInItsPackage) {
    AssetFixture fx;
    ASSERT_TRUE(fx.Pack("--targets buildin"));
    // The root is static state, so it must be set before the queries and stays in place after the
    // test until someone sets it again.
    StreamingAssetsHelper::SetBuildinRoot(fx.Buildin().string());
    PackageManifest m = ManifestIn(fx.Buildin() / "Packages" / "DefaultPackage");
    const std::string file = m.Bundles.front().FileName;
    GameQueryServices query;
    struct Case {
        std::string package, file, crc;
        bool exists;
    };
    // The first three rows differ only in the CRC (right, wrong, empty) and all exist, so the CRC
    // plays no part in the answer; the last two change the package or the file name and do not.
    const Case cases[] = {
        {"DefaultPackage", file, std::to_string(m.Bundles.front().FileCRC), true},
        {"DefaultPackage", file, "12345", true},
        {"DefaultPackage", file, "", true},
        {"OtherPackage", file, "12345", false},
        {"DefaultPackage", "missing.bundle", "12345", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StreamingAssetsHelper::FileExists(c.package, c.file, c.crc), c.exists)
            << c.package << " " << c.file;
        // The query service takes no root of its own and has to agree with the static helper on
        // every row.
        EXPECT_EQ(query.Query(c.package, c.file, c.crc), c.exists);
    }
    // Without the data asset nothing is built in.
    StreamingAssetsHelper::SetBuildinRoot((fx.Root / "nowhere").string());
    // The same package and file were found above, so only the changed root can make this false.
    EXPECT_FALSE(StreamingAssetsHelper::FileExists("DefaultPackage", file, ""));
}

TEST(ResourceOptionsTest, CommandLineSetsModeAndHostAndRefusesBadValues) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        int mode;
        std::string host;
    };
    const std::string defaultHost = ResourceOptions::Defaults().AssetHost;
    // Modes run editor 0, offline 1, host 2 and web 3, with 1 as the default. An unrelated option
    // such as --seed is passed over, a trailing slash is cut from the host, and a refused value or
    // a missing one leaves both settings at their defaults.
    const Case cases[] = {
        {{"quillara"}, true, 1, defaultHost},
        {{"quillara", "--play-mode", "host", "--asset-host", "https://cdn.example.com/"},
         true,
         2,
         "https://cdn.example.com"},
        {{"quillara", "--seed", "5", "--play-mode", "web"}, true, 3, defaultHost},
        {{"quillara", "--play-mode", "editor"}, true, 0, defaultHost},
        {{"quillara", "--play-mode", "offline"}, true, 1, defaultHost},
        {{"quillara", "--asset-host", "http://127.0.0.1:8080"}, true, 1, "http://127.0.0.1:8080"},
        {{"quillara", "--play-mode", "cloud"}, false, 1, defaultHost},
        {{"quillara", "--asset-host", "http://cdn.example.com"}, false, 1, defaultHost},
        {{"quillara", "--asset-host", "ftp://cdn.example.com"}, false, 1, defaultHost},
        {{"quillara", "--play-mode"}, false, 1, defaultHost},
    };
    for (const Case& c : cases) {
        auto o = ResourceOptions::Defaults();
        std::string error;
        // args[0] is the program name, as in a real argv, and the last argument labels a failing
        // row.
        EXPECT_EQ(o.ApplyCommandLine(static_cast<int>(c.args.size()), c.args.data(), error), c.ok)
            << c.args.back();
        EXPECT_EQ(error.empty(), c.ok);
        EXPECT_EQ(o.Mode, c.mode) << c.args.back();
        EXPECT_EQ(o.AssetHost, c.host) << c.args.back();
    }
    // The built-in default has to pass the same address rule as a host given on the command line.
    EXPECT_TRUE(Engine::Assets::IsAllowedServerUrl(defaultHost));
}

} // namespace
