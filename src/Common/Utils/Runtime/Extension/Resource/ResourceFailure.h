// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why the last resource initialisation failed, as far as the player needs to know it.
#include <string>

#include "Engine/Assets/FailureKind.h"

namespace Common::Resource {

struct ResourceFailure {
    Engine::Assets::EFailureKind Kind = Engine::Assets::EFailureKind::Other;
    long StatusCode = 0; // of the server's answer, when one came
    std::string Detail;  // the package manager's error text, for the log
};

} // namespace Common::Resource
