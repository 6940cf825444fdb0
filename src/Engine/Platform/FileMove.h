// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moves a player's file (with the files that belong to it, such as a database's write-ahead log)
// from one folder to another such that, whenever the move stops — an error, a full disk, a folder
// that cannot be written, the process killed at any point — one of the two folders holds a whole,
// consistent copy, and the next move picks up where this one stopped:
//   1. every file is copied under a temporary name in the new folder and synced;
//   2. the companions and then the main file take their real names there: the main file
//      appearing is the moment the new copy counts;
//   3. the old copy is removed, main file first.
// A new folder holding the main file already is either a move stopped after step 2 (the same
// contents: the old copy is removed now) or a copy of its own (kept, the old one left as it is).
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine::Platform {

class FileMove {
  public:
    struct Unit {
        std::string Main;                    // a file or a folder
        std::vector<std::string> Companions; // files that go with it, where there are any
        // When the new folder has its own, the old one is dropped rather than kept (a log of a run
        // older than every run the new folder's log keeps).
        bool OldGivesWay = false;
    };
    enum class Result {
        NothingToMove, // the old folder has no such file
        Moved,         // the new folder holds it now, the old one no longer
        MovedOldKept,  // the new folder holds it; the old copy could not be removed (see detail)
        BothPresent,   // each folder has its own copy: the new one is used, the old one left alone
        Failed,        // the old folder still holds it, whole; nothing of it is left in the new one
        Stopped,       // a test stopped the move as a kill would
    };
    // For tests: asked before every step that touches the disk, with a short name of the step.
    enum class StepAnswer { Go, Fail, Stop };
    using StepHook = std::function<StepAnswer(const std::string& step)>;

    static Result Move(const std::filesystem::path& from, const std::filesystem::path& to, const Unit& unit,
                       std::string& detail, const StepHook& hook = {});
    // False when the file is to be used from the old folder (the move did not complete).
    static bool UsesNewFolder(Result result) { return result != Result::Failed && result != Result::Stopped; }
    static const char* Describe(Result result);
};

} // namespace Engine::Platform
