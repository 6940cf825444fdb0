// SPDX-License-Identifier: GPL-3.0-or-later
// Asset loading figures: every asset of the game's built-in package in offline mode, and the
// download of a host tree from a loopback server next to the curl command fetching the same files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "Common/Utils/Runtime/Extension/Resource/PackageResourceManager.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Core/Log.h"
#include "Support/AssetFixture.h"
#include "Support/LoopbackAssetServer.h"

namespace {

using namespace Engine::Framework::Resource;
using Common::Resource::PackageResourceManager;
namespace fs = std::filesystem;

// Times loading from the built-in package and downloading from a loopback host, as two pairs of
// benchmarks. The offline pair starts loads on a PackageResourceManager and calls Update on the
// same thread until the callbacks have counted every asset; one pair member builds the manager
// inside the timed loop, the other before it. The download pair shares one HostTree, built on the
// first call of Tree, so the package downloader and curl fetch the same bundles and count the same
// bytes.
Common::Resource::ResourceOptions OfflineOptions(const fs::path& data) {
    auto o = Common::Resource::ResourceOptions::Defaults();
    o.Mode = 1;
    o.BuildinRoot = QUILLARA_BUILTIN_ROOT;
    o.DataFolder = data.string();
    return o;
}

// Spins without a sleep, so no waiting time of its own enters the figures. There is no time limit:
// done must come true in the end, on failure as well.
template <typename Done> void Pump(IResourceManager& m, Done done) {
    while (!done())
        m.Update();
}

void InitOffline(PackageResourceManager& m) {
    bool ready = false;
    m.ToInitResources([&] { ready = true; });
    Pump(m, [&] { return ready; });
}

// Loads every asset of the package once and waits for all of them; returns how many succeeded.
int LoadAll(PackageResourceManager& m, std::vector<AssetPtr>* keep = nullptr) {
    const auto& assets = m.Package()->Manifest()->Assets;
    // The callbacks hold these locals by reference, which is sound because LoadAll stays in Pump
    // until each load has reported back.
    int done = 0, ok = 0;
    LoadAssetCallbacks cb;
    cb.LoadAssetSuccessCallback = [&](const std::string&, const AssetPtr& a, float, const UserData&) {
        ++done;
        ++ok;
        if (keep) keep->push_back(a);
    };
    // A failure counts as done too, or the pump below would wait forever. With 10 assets and one
    // failure, done reaches 10 and ok 9.
    cb.LoadAssetFailureCallback = [&](const std::string&, LoadResourceStatus, const std::string&,
                                      const UserData&) { ++done; };
    for (const auto& a : assets)
        m.ToLoadAsset(a.AssetPath, "", 0, cb, {});
    Pump(m, [&] { return done == static_cast<int>(assets.size()); });
    return ok;
}

// Initialisation and every load, from a fresh manager each time.
void BM_OfflineInitAndLoadEveryAsset(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    const fs::path data = Tests::FreshTempDir("bench-offline");
    int assets = 0;
    for (auto _ : state) {
        // Made inside the loop, so building and destroying the manager are part of the time.
        PackageResourceManager m(OfflineOptions(data));
        InitOffline(m);
        assets = LoadAll(m);
    }
    state.counters["assets"] = assets;
    // The library multiplies the count by the iterations, divides by the time and inverts, which
    // gives seconds per asset: 100 assets, 3 iterations and 0.6 s make 300 / 0.6 = 500 a second,
    // or 2 ms each.
    state.counters["per_asset"] = benchmark::Counter(assets, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
    fs::remove_all(data);
}
BENCHMARK(BM_OfflineInitAndLoadEveryAsset)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every load and unload on an initialised manager: bundles are read from disk again each round.
void BM_OfflineLoadEveryAsset(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    const fs::path data = Tests::FreshTempDir("bench-offline");
    PackageResourceManager m(OfflineOptions(data));
    InitOffline(m);
    int assets = 0;
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        std::vector<AssetPtr> loaded;
        assets = LoadAll(m, &loaded);
        for (const auto& a : loaded) {
            // Summed over all the rounds, since SetBytesProcessed takes the total of the run and
            // not that of one iteration.
            bytes += a->Bytes().size();
            m.ToUnloadAsset(a);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["assets"] = assets;
    state.counters["per_asset"] = benchmark::Counter(assets, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
    fs::remove_all(data);
}
BENCHMARK(BM_OfflineLoadEveryAsset)->Unit(benchmark::kMillisecond)->UseRealTime();

// A host tree of 16 bundles of 2 MiB each, served from the loopback.
struct HostTree {
    Tests::AssetFixture fx;
    // Declared after fx and so destroyed before it: the server goes before the fixture whose
    // output it serves.
    std::unique_ptr<Tests::LoopbackAssetServer> server;
    std::vector<std::string> files;
    std::uint64_t bytes = 0;

    HostTree() {
        // The fixed seed gives the same blobs in every run, and random bytes hardly compress, so
        // the bundles stay near their 2 MiB.
        std::mt19937 rng(7);
        for (int i = 0; i < 16; ++i) {
            std::string blob(2u << 20, '\0');
            for (auto& c : blob)
                c = static_cast<char>(rng());
            Tests::WriteFile(fx.Project / "Assets" / "Bench" / ("F" + std::to_string(i)) / "blob.bytes",
                             blob);
        }
        if (!fx.Pack("--targets host")) std::abort();
        for (const auto& e : fs::directory_iterator(fx.Host()))
            if (e.path().extension() == ".bundle") {
                // Only bundles are listed and counted, by their packed size on disk; other files
                // of the tree are left out of both.
                files.push_back(e.path().filename().string());
                bytes += fs::file_size(e.path());
            }
        server = std::make_unique<Tests::LoopbackAssetServer>(fx.Out, std::chrono::seconds(600));
    }
    std::string Folder() const { return server->BaseUrl() + "/CDN/Android/v1.0"; }
};

HostTree& Tree() {
    // Built once and kept to the end of the process. Both benchmarks ask for it before their timed
    // loop, so packing is not measured.
    static HostTree tree;
    return tree;
}

void BM_DownloadHostTree_Package(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    HostTree& tree = Tree();
    const fs::path cache = tree.fx.Root / "cache";
    Engine::Assets::AssetSystem system;
    // The benchmark's argument, 1 or 4, goes in here; the curl benchmark uses the same number for
    // --parallel-max.
    system.Initialize(
        {(tree.fx.Root / "none").string(), cache.string(), static_cast<unsigned>(state.range(0)), {}});
    auto& package = system.CreatePackage("DefaultPackage");
    Engine::Assets::HostPlayModeParameters p;
    p.RemoteServices = std::make_shared<PackageResourceManager::RemoteServices>(tree.Folder(), tree.Folder());
    p.DecryptionServices = std::make_shared<PackageResourceManager::FileOffsetDecryption>();
    auto init = package.InitializeAsync(p);
    while (!init->IsDone())
        system.Update();
    for (auto _ : state) {
        // Clears the last round's files from the package's cache folder with the clock stopped.
        // Removing a file that is not there is no error, which lets the first round pass.
        state.PauseTiming();
        for (const auto& f : tree.files)
            fs::remove(cache / "DefaultPackage" / f);
        state.ResumeTiming();
        auto downloader = package.CreateResourceDownloader();
        downloader->BeginDownload();
        while (!downloader->IsDone()) {
            system.Update();
            // The short sleep leaves the processor to the transfer and the server; the end of a
            // download may be noticed about that much late.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Ends the loop and reports an error in place of a time.
        if (downloader->Status() != Engine::Assets::EOperationStatus::Succeed)
            state.SkipWithError("download failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tree.bytes));
}
BENCHMARK(BM_DownloadHostTree_Package)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The curl command fetching the same files: one connection in turn, or all at once (-Z).
void BM_DownloadHostTree_Curl(benchmark::State& state) {
    HostTree& tree = Tree();
    const fs::path out = tree.fx.Root / "curl";
    fs::create_directories(out);
    // With --fail an HTTP error gives a non-zero exit code; without it the error page would be
    // saved and counted as a download.
    std::string cmd = "curl -s --fail";
    if (state.range(0) > 1) cmd += " -Z --parallel-max " + std::to_string(state.range(0));
    // One output and address pair for each file, all in a single command, so curl can keep its
    // connection between files.
    for (const auto& f : tree.files)
        cmd += " -o '" + (out / f).string() + "' '" + tree.Folder() + "/" + f + "'";
    for (auto _ : state) {
        // The time includes starting the shell and curl. The old output needs no clearing, as curl
        // overwrites it.
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("curl failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tree.bytes));
}
BENCHMARK(BM_DownloadHostTree_Curl)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
