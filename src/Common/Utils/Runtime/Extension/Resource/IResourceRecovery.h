// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a resource manager offers a start-up screen after a failed initialisation: the reason, and
// the way forward. Trying again is calling the resource service's initialisation again; starting
// from the built-in package switches the next initialisation to the offline mode.
#include <optional>

#include "Common/Utils/Runtime/Extension/Resource/ResourceFailure.h"

namespace Common::Resource {

class IResourceRecovery {
  public:
    virtual ~IResourceRecovery() = default;
    // The failure of the last initialisation; none while it runs and after it succeeded.
    virtual const std::optional<ResourceFailure>& InitFailure() const = 0;
    // Whether the application carries a built-in package that a mode other than offline could fall back on.
    virtual bool CanUseBuiltin() const = 0;
    virtual void UseBuiltin() = 0;
};

} // namespace Common::Resource
