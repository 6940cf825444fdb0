// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only file stream over a scrambled bundle file: every byte was stored exclusive-or'ed with
// a one-byte key (a build setting that must match the one the files were packed with).
#include <cstdint>
#include <string>

#include "Engine/Assets/FileStream.h"

namespace Common::Resource {

class BundleStream : public Engine::Assets::FileStream {
  public:
    BundleStream(const std::string& path, std::uint8_t key) : FileStream(path), KEY(key) {}

    // Unscrambles exactly the bytes it read, where it read them; the rest of array is untouched.
    std::int64_t Read(std::span<std::uint8_t> array, std::size_t offset, std::size_t count) override;

    const std::uint8_t KEY;
};

} // namespace Common::Resource
