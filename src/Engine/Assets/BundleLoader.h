// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens bundles the way the decryption services ask for: from a file, skipping a number of leading
// bytes, or from a stream read through a buffer of a given size. A non-zero CRC is compared with
// the CRC-32 of the bundle bytes (after the skipped bytes); a mismatch is a failed load.
#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "Engine/Assets/BundleFile.h"
#include "Engine/Assets/Stream.h"

namespace Engine::Assets {

struct BundleLoadResult {
    std::shared_ptr<const BundleFile> Bundle; // none on failure
    std::string Error;
};

class BundleLoader {
  public:
    static BundleLoadResult LoadFromFile(const std::string& path, std::uint32_t crc, std::uint64_t offset);
    static BundleLoadResult LoadFromStream(Stream& stream, std::uint32_t crc, std::size_t readBufferSize);
    static std::future<BundleLoadResult> LoadFromFileAsync(std::string path, std::uint32_t crc,
                                                           std::uint64_t offset);
    // The stream must outlive the returned future.
    static std::future<BundleLoadResult> LoadFromStreamAsync(Stream& stream, std::uint32_t crc,
                                                             std::size_t readBufferSize);
};

} // namespace Engine::Assets
