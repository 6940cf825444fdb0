// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CRC-32 (IEEE 802.3, the zip/PNG polynomial) of bundle files and bundle contents. Incremental,
// so a download can be checked while it streams to disk.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Engine::Assets {

class Crc32 {
  public:
    void Add(const std::uint8_t* data, std::size_t size);
    void Add(std::span<const std::uint8_t> data) { Add(data.data(), data.size()); }
    std::uint32_t Value() const { return ~m_state; }

    static std::uint32_t Of(std::span<const std::uint8_t> data);
    // The decimal text the manifests store ("FileCRC").
    static std::string Text(std::uint32_t crc) { return std::to_string(crc); }

  private:
    std::uint32_t m_state = 0xFFFFFFFFu;
};

} // namespace Engine::Assets
