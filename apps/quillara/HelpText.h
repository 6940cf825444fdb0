// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What `quillara --help` and `quillara --version` print.
#include <string>

namespace Quillara {

// The version compiled in from the project's version.
const char* Version();
std::string VersionText();
std::string HelpText();

} // namespace Quillara
