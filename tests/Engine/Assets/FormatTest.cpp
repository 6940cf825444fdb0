// SPDX-License-Identifier: GPL-3.0-or-later
// The package formats and the checks on outside names: CRC-32, the bundle container, manifests,
// and which file names, versions and server addresses are let through.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Assets/BundleFile.h"
#include "Engine/Assets/BundleLoader.h"
#include "Engine/Assets/Crc32.h"
#include "Engine/Assets/PackageManifest.h"
#include "Engine/Assets/SafeName.h"

namespace {

using namespace Engine::Assets;

// Feeds the parsers and name checks with good input and with many kinds of bad input, and expects
// a clear yes or no for each. Bundles and manifests are built in memory, changed in one place and
// parsed again, so a refusal can be traced to that change. The address tests go from plain URL
// rules to host names resolved through a stub, and on to redirects. The CRC helper is tested by
// itself first, since the loader test at the end relies on it. Bytes does not copy, so the string
// must outlive the span.
std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(Crc32Test, MatchesTheStandardCheckValueInOneGoAndInPieces) {
    EXPECT_EQ(Crc32::Of(Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32::Of({}), 0u);
    std::string long_(1000, 'x');
    // Varied bytes make the order of the pieces matter, which a run of equal characters would not.
    for (std::size_t i = 0; i < long_.size(); ++i)
        long_[i] = static_cast<char>(i * 31);
    Crc32 pieces;
    // 1000 = 27 * 37 + 1, so the last piece is a single byte. Each substr temporary lives until
    // Add returns, which is as long as the span needs it.
    for (std::size_t at = 0; at < long_.size(); at += 37)
        pieces.Add(Bytes(long_.substr(at, 37)));
    EXPECT_EQ(pieces.Value(), Crc32::Of(Bytes(long_)));
}

TEST(SafeNameTest, FileNamesFromOutsideAreRefusedUnlessPlain) {
    // The explicit length 3 keeps the zero byte inside the string; built from the literal alone,
    // the name would end at "a" and be accepted. Two dots in a row are refused even inside a name,
    // and 256 characters are too many.
    const std::pair<std::string, bool> names[] = {
        {"assets_game_ui_1a2b3c4d.bundle", true},
        {"DefaultPackage_c1.manifest", true},
        {"a", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../evil", false},
        {"a..b", false},
        {"/etc/passwd", false},
        {"sub/file", false},
        {"sub\\file", false},
        {"C:evil", false},
        {std::string("a\0b", 3), false},
        {"tab\tname", false},
        {std::string(256, 'a'), false},
    };
    for (const auto& [name, safe] : names)
        EXPECT_EQ(IsSafeFileName(name), safe) << name;
    // Versions become part of file names, so separators and spaces are refused here too; dots,
    // dashes and underscores are fine, and 65 characters are too many.
    const std::pair<std::string, bool> versions[] = {
        {"c1a2b3c4d", true}, {"1.0.3", true}, {"2026-12-23_01", true}, {"", false},
        {"../v", false},     {"v 1", false},  {"v/1", false},          {std::string(65, '1'), false},
    };
    for (const auto& [version, safe] : versions)
        EXPECT_EQ(IsSafeVersion(version), safe) << version;
}

TEST(SafeNameTest, ServerAddressesMustBeHttpsExceptForLoopback) {
    // The scheme is compared without regard to case. User info before an @ is refused even over
    // HTTPS, because it can make one host look like another, and "127.0.0.1.evil.com" shows that
    // the whole host counts, not its beginning.
    const std::pair<std::string, bool> urls[] = {
        {"https://cdn.example.com", true},
        {"HTTPS://cdn.example.com/CDN/Android/v1.0/x", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:9/x", true},
        {"http://cdn.example.com", false},
        {"http://127.0.0.1.evil.com/x", false},
        {"http://user@evil.com@127.0.0.1/x", false},
        {"https://user@cdn.example.com", false},
        {"http://127.0.0.1@evil.com/x", false},
        {"ftp://cdn.example.com", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https://cdn.example.com/a b", false},
        {"", false},
    };
    for (const auto& [url, allowed] : urls)
        EXPECT_EQ(IsAllowedServerUrl(url), allowed) << url;
    // Being loopback and being allowed are separate questions: an HTTPS address may be allowed
    // without being loopback.
    const std::pair<std::string, bool> loopback[] = {
        {"http://127.0.0.1:8080/x", true},  {"https://LOCALHOST/x", true},        {"http://[::1]/x", true},
        {"https://cdn.example.com", false}, {"http://127.0.0.1.evil.com", false}, {"file:///x", false},
    };
    for (const auto& [url, isLoopback] : loopback)
        EXPECT_EQ(IsLoopbackServerUrl(url), isLoopback) << url;
}

// Names resolve through a stub: what a remote name or a name of this machine answers.
struct StubNames {
    StubNames() {
        // The resolver is shared by the whole process, so the stub answers every lookup while this
        // object lives. Using it keeps the test off real DNS.
        SetHostResolver([](const std::string& host) -> std::vector<std::string> {
            if (host == "cdn.example.com") return {"93.184.216.34", "2606:2800:220:1::1"};
            if (host == "sneaky.example.com") return {"127.0.0.5"};
            if (host == "mixed.example.com") return {"93.184.216.34", "::1"};
            if (host == "mapped.example.com") return {"::ffff:127.0.0.1"};
            // An unknown name has no addresses and therefore does not count as loopback.
            return {};
        });
    }
    // An empty function takes the stub out again. Doing so in the destructor covers early returns
    // from a test as well.
    ~StubNames() { SetHostResolver({}); }
};

// This machine is known by its addresses, however spelt and whatever name leads there; a remote
// host's redirect cannot go there, the player's own request for it can.
TEST(SafeNameTest, LoopbackIsDecidedByAddressInEverySpellingAndByWhatANameResolvesTo) {
    StubNames names;
    const std::pair<const char*, bool> hosts[] = {
        {"127.0.0.1", true},
        {"127.0.0.2", true},
        {"127.255.255.254", true},
        {"0.0.0.0", true},
        {"0.1.2.3", true},
        {"127.1", true},
        {"0x7f.0.0.1", true},
        {"0x7f000001", true},
        {"0177.0.0.1", true},
        {"2130706433", true},
        {"0", true},
        {"[::1]", true},
        {"[0:0:0:0:0:0:0:1]", true},
        {"[::]", true},
        {"[::ffff:127.0.0.1]", true},
        {"[::ffff:7f00:1]", true},
        {"[::ffff:0.0.0.0]", true},
        {"[::127.0.0.1]", true},
        {"[::1%25lo]", true},
        {"localhost", true},
        {"LOCALHOST.", true},
        {"api.localhost", true},
        {"sneaky.example.com", true},
        {"mixed.example.com", true},
        {"mapped.example.com", true},
        {"cdn.example.com", false},
        {"10.0.0.1", false},
        {"128.0.0.1", false},
        {"[::ffff:10.0.0.1]", false},
        {"[2001:db8::1]", false},
        {"[2606:2800:220:1::1]", false},
        {"127.0.0.1.evil.com", false},
        {"unknown.example.com", false},
        {"", false},
    };
    for (const auto& [host, loopback] : hosts) {
        EXPECT_EQ(IsLoopbackServerUrl(std::string("https://") + host + "/x"), loopback) << host;
        // Plain HTTP is allowed for loopback alone, so the same column serves as the expected
        // answer for both checks.
        EXPECT_EQ(IsAllowedServerUrl(std::string("http://") + host + ":8080/x"), loopback) << host;
    }
    const char* const remote = "https://cdn.example.com/CDN/WebGL/v1.0/DefaultPackage.version";
    const char* const local = "http://127.0.0.1:9000/x";
    for (const char* target :
         {"http://127.0.0.2/x", "http://0.0.0.0:80/x", "http://[::ffff:127.0.0.1]/x", "http://2130706433/x",
          "http://0x7f.1/x", "https://sneaky.example.com/x", "https://api.localhost/x", "http://[::]/x"}) {
        // Some of these targets use HTTPS and would be allowed as plain addresses, so the refusal
        // has to depend on where the redirect comes from.
        EXPECT_FALSE(IsAllowedRedirect(remote, target)) << target;
        EXPECT_TRUE(IsAllowedRedirect(local, target)) << target;
    }
    EXPECT_TRUE(IsAllowedRedirect(remote, "https://cdn.example.com/moved"));
    // Leaving loopback for a remote HTTPS host is fine; only the way from a remote host into this
    // machine is closed.
    EXPECT_TRUE(IsAllowedRedirect(local, "https://cdn.example.com/moved"));
}

TEST(BundleFileTest, WrittenBundleReadsBackAndDamagedOnesAreRefused) {
    BundleWriter w;
    w.Add("Assets/A.txt", "TextAsset", {'h', 'i'});
    // An entry without data must read back as present but empty, unlike the unknown path below,
    // for which Extract returns nothing.
    w.Add("Assets/Empty.txt", "TextAsset", {});
    w.Add("Assets/B.png", "Texture", std::vector<std::uint8_t>(300, 7));
    const std::vector<std::uint8_t> bytes = w.Finish();
    std::string error;
    auto bundle = BundleFile::Parse(bytes, error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(*bundle->Extract("Assets/A.txt"), (std::vector<std::uint8_t>{'h', 'i'}));
    EXPECT_TRUE(bundle->Extract("Assets/Empty.txt")->empty());
    EXPECT_EQ(bundle->Extract("Assets/B.png")->size(), 300u);
    EXPECT_EQ(bundle->Entries().at("Assets/B.png").Type, "Texture");
    EXPECT_FALSE(bundle->Extract("Assets/None"));

    // Every cut of the table of contents and of the data is refused, never read past its end.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        std::vector<std::uint8_t> partial(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(BundleFile::Parse(partial, error)) << cut;
    }
    std::vector<std::uint8_t> huge = bytes;
    // The data of the three entries takes up the last 2 + 0 + 300 = 302 bytes, and the 8 bytes
    // before it are the size field. The size is 300 = 0x012C, so 0xFF in the field's first byte
    // makes it larger in either byte order, at least 0x01FF = 511.
    huge[huge.size() - 302 - 8] = 0xFF; // the last entry's size, now past the end of the data
    EXPECT_FALSE(BundleFile::Parse(huge, error));
    EXPECT_NE(error.find("outside the file"), std::string::npos) << error;
}

// The CRC is put between quotes but the size is inserted as it is, so a caller can pass null, a
// fraction or a quoted number as the size. A non-empty extra must end with a comma, because it
// goes in front of "Bundles".
std::string ManifestText(const std::string& fileName, const std::string& crc = "12",
                         const std::string& size = "10", const std::string& extra = "") {
    return R"({"PackageName":"DefaultPackage","PackageVersion":"c1",)" + extra +
           R"("Bundles":[{"BundleName":"ui","FileName":")" + fileName + R"(","FileSize":)" + size +
           R"(,"FileCRC":")" + crc +
           R"(","LoadCRC":"34"}],"Assets":[{"AssetPath":"Assets/UI/A.prefab","AssetType":"Template","BundleName":"ui"}]})";
}

TEST(PackageManifestTest, ParsesSoundManifestsAndRefusesUnsafeOrMalformedOnes) {
    std::string error;
    auto m = PackageManifest::Parse(ManifestText("ui_1.bundle"), error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->FindAsset("Assets/UI/A.prefab")->BundleName, "ui");
    EXPECT_EQ(m->FindBundle("ui")->FileCRC, 12u);
    // Writing the parsed manifest out and parsing it again shows that ToJson produces text the
    // parser accepts.
    auto again = PackageManifest::Parse(m->ToJson(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->FindBundle("ui")->FileName, "ui_1.bundle");

    // The CRC has to be plain decimal digits that fit 32 bits: 99999999999 is above 4294967295,
    // and a sign, a space, a trailing letter or an empty string is refused. An asset must also
    // name a bundle that is listed, which "none" is not.
    const std::string refused[] = {
        ManifestText("../evil"),
        ManifestText("/abs/evil"),
        ManifestText("sub/evil"),
        ManifestText(""),
        ManifestText("ui_1.bundle", "-1"),
        ManifestText("ui_1.bundle", "99999999999"),
        ManifestText("ui_1.bundle", "1x"),
        "{",
        "[]",
        R"({"PackageName":"DefaultPackage"})",
        R"({"PackageName":"DefaultPackage","PackageVersion":"../x","Bundles":[],"Assets":[]})",
        R"({"PackageName":"DefaultPackage","PackageVersion":"c1","Bundles":[],"Assets":[{"AssetPath":"Assets/A","BundleName":"none"}]})",
        R"({"PackageName":"DefaultPackage","PackageVersion":"c1","Bundles":{},"Assets":[]})",
        // Sizes: only a whole number from 1 to the ceiling; anything else would switch the size cap
        // off or be undefined to convert.
        ManifestText("ui_1.bundle", "12", "0"),
        ManifestText("ui_1.bundle", "12", "-1"),
        ManifestText("ui_1.bundle", "12", "1e66"),
        ManifestText("ui_1.bundle", "12", "18446744073709551616"),
        ManifestText("ui_1.bundle", "12", "18446744073709551615"),
        ManifestText("ui_1.bundle", "12", "10.5"),
        ManifestText("ui_1.bundle", "12", "\"10\""),
        ManifestText("ui_1.bundle", "12", "null"),
        ManifestText("ui_1.bundle", "12", std::to_string(PackageManifest::MaxBundleFileSize + 1)),
        ManifestText("ui_1.bundle", ""),
        ManifestText("ui_1.bundle", "+12"),
        ManifestText("ui_1.bundle", " 12"),
        // Editor simulation is never taken from outside.
        ManifestText("ui_1.bundle", "12", "10", R"("Simulate":true,"SimulateRoot":"/",)"),
        ManifestText("ui_1.bundle", "12", "10", R"("SimulateRoot":"../../",)"),
        ManifestText("ui_1.bundle", "12", "10", R"("Simulate":false,)"),
    };
    for (const std::string& text : refused) {
        // Cleared each time, so a message left from the previous row cannot hide a refusal that
        // gives no reason.
        error.clear();
        EXPECT_FALSE(PackageManifest::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
    // The two ends of the size range, 1 and the ceiling itself, are still accepted.
    EXPECT_TRUE(PackageManifest::Parse(ManifestText("ui_1.bundle", "12", "1"), error)) << error;
    EXPECT_TRUE(PackageManifest::Parse(
        ManifestText("ui_1.bundle", "12", std::to_string(PackageManifest::MaxBundleFileSize)), error))
        << error;
    // A CRC of 0 is a value to check against, not "no check".
    auto zero = PackageManifest::Parse(ManifestText("ui_1.bundle", "0"), error);
    ASSERT_TRUE(zero) << error;
    EXPECT_EQ(zero->FindBundle("ui")->FileCRC, 0u);
}

TEST(PackageManifestTest, ManyBundlesCannotDeclareMoreThanAPackageMayHold) {
    // Starting from a sound manifest keeps the package name and version valid, so they cannot be
    // the cause of the refusal.
    nlohmann::json j = nlohmann::json::parse(ManifestText("ui_0.bundle"));
    const std::uint64_t each = PackageManifest::MaxBundleFileSize;
    j["Bundles"].clear();
    // Each bundle is exactly at its own ceiling and thus allowed, but the loop adds one more than
    // fits the package. With a ceiling of 2 and a package limit of 10, i would run from 0 to 5 and
    // the six bundles would declare 12.
    for (std::uint64_t i = 0; i * each <= PackageManifest::MaxPackageSize; ++i)
        j["Bundles"].push_back({{"BundleName", "b" + std::to_string(i)},
                                {"FileName", "b" + std::to_string(i) + ".bundle"},
                                {"FileSize", each},
                                {"FileCRC", "1"},
                                {"LoadCRC", "2"}});
    // The original asset names the bundle "ui", which was just removed; left in, it could cause a
    // refusal for that reason instead.
    j["Assets"] = nlohmann::json::array();
    std::string error;
    EXPECT_FALSE(PackageManifest::Parse(j.dump(), error));
    EXPECT_NE(error.find("more bytes"), std::string::npos) << error;
}

TEST(PackageManifestTest, OnlyTheLocalProjectMayAskForSimulation) {
    PackageManifest m;
    m.PackageName = "DefaultPackage";
    m.PackageVersion = "Simulate";
    m.Simulate = true;
    m.SimulateRoot = "/work/project";
    // The asset names no bundle, which is accepted in a simulated manifest, where the bundle list
    // is empty.
    m.Assets.push_back({"Assets/UI/A.prefab", "Template", ""});
    std::string error;
    auto local = PackageManifest::Parse(m.ToJson(), error, ManifestOrigin::LocalProject);
    ASSERT_TRUE(local) << error;
    EXPECT_TRUE(local->Simulate);
    EXPECT_EQ(local->SimulateRoot, "/work/project");
    // The text is the same as the one accepted above; only the origin differs.
    EXPECT_FALSE(PackageManifest::Parse(m.ToJson(), error, ManifestOrigin::Outside));
    EXPECT_NE(error.find("simulation"), std::string::npos) << error;
    // A packed manifest is no simulation, so the editor mode refuses it.
    EXPECT_FALSE(PackageManifest::Parse(ManifestText("ui_1.bundle"), error, ManifestOrigin::LocalProject));
}

TEST(BundleLoaderTest, ACrcOfZeroDoesNotSwitchTheLoadCheckOff) {
    BundleWriter w;
    w.Add("Assets/A.txt", "TextAsset", {'h', 'i'});
    const std::vector<std::uint8_t> bytes = w.Finish();
    const auto path = std::filesystem::temp_directory_path() / "quillara-crc-zero.bundle";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    // Closing the file flushes the buffered bytes, so the loader sees the whole bundle.
    std::fclose(f);
    // Loading with the right CRC first shows that the file is sound, so the failure below can only
    // come from the expected value of 0.
    EXPECT_TRUE(BundleLoader::LoadFromFile(path.string(), Crc32::Of(bytes), 0).Bundle);
    auto zero = BundleLoader::LoadFromFile(path.string(), 0, 0);
    EXPECT_FALSE(zero.Bundle);
    EXPECT_NE(zero.Error.find("CRC mismatch"), std::string::npos) << zero.Error;
    std::filesystem::remove(path);
}

} // namespace
