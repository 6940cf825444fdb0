// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game's own files lie, found from the running binary so that an installed tree runs
// from any working directory and a moved prefix still runs: the built-in package is beside the
// binary in a build tree, and at <bin>/../share/quillara (the installed layout) otherwise.
#include <string>

namespace Quillara {

class InstallLayout {
  public:
    static std::string ExecutableFolder();
    // The folder holding StreamingAssets/.
    static std::string DataRoot();
    static std::string BuildinRoot() { return DataRoot() + "/StreamingAssets"; }
};

} // namespace Quillara
