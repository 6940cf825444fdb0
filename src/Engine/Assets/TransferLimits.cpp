// SPDX-License-Identifier: GPL-3.0-or-later
// Apart from the HTTP client: a build without the network still has the limits in its settings.
#include <algorithm>

#include "Engine/Assets/HttpClient.h"

namespace Engine::Assets {

TransferLimits TransferLimits::ForFile(std::uint64_t size) const {
    TransferLimits limits = *this;
    const auto extra = size / static_cast<std::uint64_t>(std::max(1L, MinAverageBytesPerSecond));
    limits.TotalSeconds =
        static_cast<long>(std::min<std::uint64_t>(extra + std::max(1L, TotalSeconds), 24 * 3600));
    return limits;
}

} // namespace Engine::Assets
