// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whatever a caller hands to a form, an entity or a load request, handed back untouched. The same
// type as the resource manager's user data, so a request's data can travel through a load.
#include <any>

namespace Engine::Framework {

using UserData = std::any;

} // namespace Engine::Framework
