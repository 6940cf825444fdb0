// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in package that the build puts beside the game binary: through the resource service,
// in the shipped default (offline) mode, every file of Assets/ loads with its bytes.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Common/Resource/ResourceTestSupport.h"
#include "Common/Utils/Runtime/Extension/Resource/PackageResourceManager.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Support/LoopbackAssetServer.h"

namespace {

using namespace Tests;
using Common::Resource::PackageResourceManager;
namespace fs = std::filesystem;

TEST(BuiltinPackageTest, ShippedDefaultModeLoadsEveryProjectAssetThroughTheService) {
    auto options = Common::Resource::ResourceOptions::Defaults();
    EXPECT_EQ(options.Mode, static_cast<int>(Common::Resource::PlayMode::Offline));
    const fs::path data = FreshTempDir("builtin");
    options.BuildinRoot = QUILLARA_BUILTIN_ROOT;
    options.DataFolder = data.string();

    ResourceComponent service(std::make_unique<PackageResourceManager>(options));
    // Frame by frame, as the game steps it, for as long as the work on other threads takes: a
    // count of frames alone ran out before a fast build's threads had read the package.
    auto stepUntil = [&service](auto done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < end) {
            service.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    bool ready = false;
    service.InitResources([&] { ready = true; });
    ASSERT_TRUE(stepUntil([&] { return ready; }));

    std::map<std::string, std::string> expected;
    const fs::path assets = fs::path(QUILLARA_SOURCE_DIR) / "Assets";
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(assets, ec))
        if (e.is_regular_file() && e.path().extension() != ".meta" && e.path().filename().string()[0] != '.')
            expected["Assets/" + fs::relative(e.path(), assets).generic_string()] =
                LoopbackAssetServer::ReadFile(e.path());

    LoadRecorder rec;
    for (const auto& [name, bytes] : expected)
        service.LoadAsset(name, "", 0, rec.Callbacks(), 0);
    stepUntil([&] { return rec.Records.size() >= expected.size(); });
    ASSERT_EQ(rec.Records.size(), expected.size());
    for (const auto& r : rec.Records) {
        ASSERT_TRUE(r.Succeeded) << r.Name << ": " << r.Error;
        EXPECT_EQ(std::string(r.Asset->Text()), expected.at(r.Name)) << r.Name;
        EXPECT_TRUE(service.HasAsset(r.Name));
    }
    fs::remove_all(data);
}

} // namespace
