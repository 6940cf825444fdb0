// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstallLayout.h"

#include <filesystem>

#ifndef QUILLARA_DATA_FROM_BIN
// Resolves the binary's folder through /proc/self/exe, then looks for StreamingAssets beside it
// before falling back to this relative path.
#define QUILLARA_DATA_FROM_BIN "../share/quillara"
#endif

namespace Quillara {
namespace fs = std::filesystem;

std::string InstallLayout::ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec).string() : exe.parent_path().string();
}

std::string InstallLayout::DataRoot() {
    const fs::path bin = ExecutableFolder();
    std::error_code ec;
    if (fs::is_directory(bin / "StreamingAssets", ec)) return bin.string();
    // Normalised as text only: /opt/q/bin with the default gives /opt/q/share/quillara, whether or
    // not it exists.
    return (bin / QUILLARA_DATA_FROM_BIN).lexically_normal().string();
}

} // namespace Quillara
