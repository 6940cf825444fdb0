// SPDX-License-Identifier: GPL-3.0-or-later
#include "OldLayout.h"

#include <filesystem>
#include <system_error>

#include "Engine/Core/LogFile.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Engine/Storage/SettingStore.h"

namespace Quillara {
namespace {

namespace fs = std::filesystem;
using Engine::Platform::FileMove;
using Engine::Platform::PlayerFolders;

struct Kind {
    std::string PlayerFolders::*Folder;
    std::vector<FileMove::Unit> Units;
};

FileMove::Unit Store(const std::string& name) {
    return {name, {name + "-wal", name + "-shm"}};
}

std::vector<Kind> Kinds(const fs::path& old) {
    std::vector<FileMove::Unit> logs{{Engine::Log::LogFile::FileName, {}, true}};
    for (int i = 1; i <= Engine::Log::LogFile::Kept; ++i)
        logs.push_back({std::string(Engine::Log::LogFile::FileName) + "." + std::to_string(i), {}, true});
    std::vector<FileMove::Unit> screenshots;
    std::error_code ec;
    for (fs::directory_iterator it(old, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("screenshot-", 0) == 0 && it->path().extension() == ".png")
            screenshots.push_back({name, {}});
    }
    // The save first: where it cannot move, nothing else needs to.
    return {
        {&PlayerFolders::Data, {Store(Engine::Storage::SettingStore::FileName)}},
        {&PlayerFolders::Config, {Store(Engine::Storage::PreferenceStore::FileName)}},
        {&PlayerFolders::State, logs},
        // The package cache and the editor mode's simulated packages.
        {&PlayerFolders::Cache, {{"AssetCache", {}}, {"Simulate", {}}}},
        {&PlayerFolders::Screenshots, screenshots},
    };
}

} // namespace

OldLayout::Outcome OldLayout::MoveOut(PlayerFolders& folders, const FileMove::StepHook& hook) {
    Outcome outcome;
    const std::string old = folders.Earlier;
    std::error_code ec;
    if (old.empty() || !fs::is_directory(old, ec)) return outcome;
    std::string why;
    const auto locked = Engine::Platform::InstanceLock::Acquire(old, outcome.Lock, why);
    if (locked == Engine::Platform::InstanceLock::Outcome::HeldByAnother) {
        outcome.HeldByAnother = why;
        return outcome;
    }
    if (locked == Engine::Platform::InstanceLock::Outcome::Failed)
        outcome.Lines.push_back(why + "; the files there move all the same");

    // A kind's first file is the one in use (the save, the preferences, the current log, the
    // package cache): where it does not move, the kind stays in the old folder for this run and
    // the rest of it waits there too. The others are files of their own (older logs,
    // screenshots): one that does not move waits in the old folder for the next start.
    bool everything = true;
    for (const Kind& kind : Kinds(old)) {
        std::string& folder = folders.*kind.Folder;
        for (std::size_t i = 0; i < kind.Units.size(); ++i) {
            const FileMove::Unit& unit = kind.Units[i];
            std::string detail;
            const auto result = FileMove::Move(old, folder, unit, detail, hook);
            if (result == FileMove::Result::Stopped) return outcome; // as a kill would leave it
            if (result == FileMove::Result::NothingToMove) continue;
            std::string line =
                unit.Main + " from " + old + " to " + folder + ": " + FileMove::Describe(result);
            if (!detail.empty()) line += " (" + detail + ")";
            outcome.Lines.push_back(line);
            if (result != FileMove::Result::Moved) everything = false;
            if (i == 0 && !FileMove::UsesNewFolder(result)) {
                outcome.Lines.push_back("this run keeps using " + old + " in place of " + folder);
                folder = old;
                break;
            }
        }
    }
    // Emptied: the old folder goes, so that later starts find nothing to look at.
    if (everything) {
        fs::remove(fs::path(old) / Engine::Platform::InstanceLock::FileName, ec);
        if (fs::remove(old, ec)) fs::remove(fs::path(old).parent_path().parent_path(), ec);
    }
    return outcome;
}

} // namespace Quillara
