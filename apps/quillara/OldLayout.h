// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Earlier versions kept everything in one folder ($XDG_DATA_HOME/Quillara/Quillara/). On a start
// with the XDG layout, each kind of file there moves to its own folder (see FileMove for why
// nothing is lost when a move stops halfway, the old folder is read-only, or both folders hold a
// copy). A kind whose move did not complete is used from the old folder for this run, and the
// next start tries again. The old folder's lock is held meanwhile, so an earlier version still
// running there keeps its files.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Platform/DataFolder.h"
#include "Engine/Platform/FileMove.h"
#include "Engine/Platform/InstanceLock.h"

namespace Quillara {

class OldLayout {
  public:
    struct Outcome {
        std::vector<std::string> Lines;                       // for the log: what moved, stayed or failed
        std::unique_ptr<Engine::Platform::InstanceLock> Lock; // the old folder's, for the run
        std::string HeldByAnother;                            // set when a game runs on the old folder
    };
    // Moves what lies in folders.Earlier to the other folders, pointing each kind whose move did
    // not complete back at folders.Earlier. Nothing to do without an old folder.
    static Outcome MoveOut(Engine::Platform::PlayerFolders& folders,
                           const Engine::Platform::FileMove::StepHook& hook = {});
};

} // namespace Quillara
