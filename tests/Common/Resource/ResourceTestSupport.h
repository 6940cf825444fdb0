// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the resource manager tests: options pointing into a fixture, a frame pump, and
// a recorder for the load callbacks.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Common/Utils/Runtime/Extension/Resource/ResourceOptions.h"
#include "Engine/Framework/Resource/IResourceManager.h"
#include "Support/AssetFixture.h"

namespace Tests {

using namespace Engine::Framework::Resource;

// Builds the settings for a manager under test, steps the manager and records what its load
// callbacks report. A test makes options with OptionsFor, passes LoadRecorder's callbacks along
// with its load requests, and calls PumpUntil so that Update runs until the expected state is
// reached. Results collect in Records in the order the callbacks fire. The data folder lies under
// the fixture's root, so FilesIn can count what ended up there.
inline Common::Resource::ResourceOptions OptionsFor(const AssetFixture& fx, Common::Resource::PlayMode mode,
                                                    const std::string& host = "http://127.0.0.1:9",
                                                    bool withBuildin = true) {
    auto o = Common::Resource::ResourceOptions::Defaults();
    o.Mode = static_cast<int>(mode);
    o.AssetHost = host;
    // Without built-in files the root points at a folder name inside the fixture instead of being
    // left empty.
    o.BuildinRoot = withBuildin ? fx.Buildin().string() : (fx.Root / "no-buildin").string();
    o.DataFolder = (fx.Root / "data").string();
    o.ProjectFolder = fx.Project.string();
    return o;
}

// Steps the manager frame by frame until done() holds (or the time limit passes).
template <typename Done>
bool PumpUntil(IResourceManager& m, Done done, std::chrono::seconds limit = std::chrono::seconds(30)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        // Update runs before done() is asked, so a condition met by this very frame ends the wait
        // at once. The short sleep gives background threads time to work.
        m.Update();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

struct LoadRecord {
    std::string Name;
    bool Succeeded = false;
    AssetPtr Asset;
    LoadResourceStatus Status = LoadResourceStatus::Success;
    std::string Error;
    int Tag = 0;
};

struct LoadRecorder {
    std::vector<LoadRecord> Records;
    // The callbacks capture this, so the recorder must outlive every load started with them and
    // must not be moved meanwhile.
    LoadAssetCallbacks Callbacks() {
        LoadAssetCallbacks c;
        c.LoadAssetSuccessCallback = [this](const std::string& n, const AssetPtr& a, float,
                                            const UserData& u) {
            // The user data must hold an int, which becomes the record's Tag; any_cast throws
            // std::bad_any_cast for another type.
            Records.push_back({n, true, a, LoadResourceStatus::Success, {}, std::any_cast<int>(u)});
        };
        c.LoadAssetFailureCallback = [this](const std::string& n, LoadResourceStatus s, const std::string& e,
                                            const UserData& u) {
            Records.push_back({n, false, nullptr, s, e, std::any_cast<int>(u)});
        };
        return c;
    }
};

inline std::size_t FilesIn(const std::filesystem::path& dir, const std::string& extension = "") {
    std::size_t n = 0;
    // With the error code overload, a missing folder gives an empty range and a count of 0 instead
    // of an exception.
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file() && (extension.empty() || e.path().extension() == extension)) ++n;
    return n;
}

} // namespace Tests
