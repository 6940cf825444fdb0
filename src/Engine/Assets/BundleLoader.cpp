// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/BundleLoader.h"

#include <cstdio>
#include <vector>

#include "Engine/Assets/Crc32.h"
#include "Engine/Core/Async.h"

namespace Engine::Assets {
namespace {

// Loads a bundle by gathering its bytes in memory, from a file after an offset or from a stream in
// chunks, and passing them to this function. The CRC is compared before parsing, so a mismatch
// ends the load early, and the reason for a failure goes into Error. The async forms hand the same
// loaders to AsyncOrNow and return its future.
BundleLoadResult Finish(std::vector<std::uint8_t> bytes, std::uint32_t crc, const std::string& what) {
    BundleLoadResult result;
    // Every bundle is checked: a CRC of 0 is a value like any other, not "no check".
    if (Crc32::Of(bytes) != crc) {
        result.Error = "CRC mismatch in bundle " + what;
        return result;
    }
    std::string error;
    result.Bundle = BundleFile::Parse(std::move(bytes), error);
    if (!result.Bundle) result.Error = error + ": " + what;
    return result;
}

} // namespace

BundleLoadResult BundleLoader::LoadFromFile(const std::string& path, std::uint32_t crc,
                                            std::uint64_t offset) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {nullptr, "cannot open bundle file " + path};
    std::vector<std::uint8_t> bytes;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(f) : -1;
    // A 100-byte file with offset 32 gives 68 bytes; offset 100 gives an empty buffer that still
    // goes to the CRC check, and a larger offset fails.
    if (size >= 0 && static_cast<std::uint64_t>(size) >= offset) {
        bytes.resize(static_cast<std::size_t>(size - static_cast<long>(offset)));
        ok = std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0 &&
             std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    } else {
        ok = false;
    }
    std::fclose(f);
    if (!ok) return {nullptr, "cannot read bundle file " + path};
    return Finish(std::move(bytes), crc, path);
}

BundleLoadResult BundleLoader::LoadFromStream(Stream& stream, std::uint32_t crc, std::size_t readBufferSize) {
    // A size of 0 is replaced by 1024, as an empty buffer could take no data.
    std::vector<std::uint8_t> buffer(readBufferSize == 0 ? 1024 : readBufferSize);
    std::vector<std::uint8_t> bytes;
    for (;;) {
        std::int64_t n = stream.Read(buffer, 0, buffer.size());
        if (n < 0) return {nullptr, "cannot read bundle stream"};
        // Only 0 ends the stream; a short read just adds its n bytes and the loop goes on.
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + n);
    }
    return Finish(std::move(bytes), crc, "stream");
}

std::future<BundleLoadResult> BundleLoader::LoadFromFileAsync(std::string path, std::uint32_t crc,
                                                              std::uint64_t offset) {
    // The job owns its path, so the text stays valid after this call has returned.
    return Engine::Core::AsyncOrNow(
        [path = std::move(path), crc, offset] { return LoadFromFile(path, crc, offset); });
}

std::future<BundleLoadResult> BundleLoader::LoadFromStreamAsync(Stream& stream, std::uint32_t crc,
                                                                std::size_t readBufferSize) {
    return Engine::Core::AsyncOrNow(
        [&stream, crc, readBufferSize] { return LoadFromStream(stream, crc, readBufferSize); });
}

} // namespace Engine::Assets
