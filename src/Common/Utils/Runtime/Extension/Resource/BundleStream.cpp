// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/Utils/Runtime/Extension/Resource/BundleStream.h"

namespace Common::Resource {

// Decodes in place after the base class has read; n bounds the loop, so a zero or negative result
// changes nothing.
std::int64_t BundleStream::Read(std::span<std::uint8_t> array, std::size_t offset, std::size_t count) {
    std::int64_t n = FileStream::Read(array, offset, count);
    for (std::int64_t i = 0; i < n; ++i)
        array[offset + static_cast<std::size_t>(i)] ^= KEY;
    return n;
}

} // namespace Common::Resource
