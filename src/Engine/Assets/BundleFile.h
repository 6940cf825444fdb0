// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our bundle container: a little-endian table of contents followed by the assets' bytes.
//
//   "QBND" | u32 format (1) | u32 count | count × { u16 name length, name, u16 type length, type,
//   u64 offset, u64 size } | data
//
// Offsets count from the start of the data block. Parsing checks every length against the buffer,
// since bundle bytes may come from a server or a damaged disk.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine::Assets {

class BundleFile {
  public:
    struct Entry {
        std::string Type;
        std::uint64_t Offset = 0;
        std::uint64_t Size = 0;
    };

    // Fills error and returns nothing for a buffer that is not a well-formed bundle.
    static std::shared_ptr<const BundleFile> Parse(std::vector<std::uint8_t> bytes, std::string& error);

    bool Contains(const std::string& assetPath) const { return m_entries.count(assetPath) != 0; }
    const std::map<std::string, Entry>& Entries() const { return m_entries; }
    // A copy of one asset's bytes, or nothing when the bundle does not hold it.
    std::shared_ptr<const std::vector<std::uint8_t>> Extract(const std::string& assetPath) const;

  private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_dataStart = 0;
    std::map<std::string, Entry> m_entries;
};

// Builds the bytes of one bundle, assets in the order added.
class BundleWriter {
  public:
    void Add(std::string assetPath, std::string type, std::vector<std::uint8_t> bytes);
    std::vector<std::uint8_t> Finish() const;

  private:
    struct Item {
        std::string Path;
        std::string Type;
        std::vector<std::uint8_t> Bytes;
    };
    std::vector<Item> m_items;
};

} // namespace Engine::Assets
