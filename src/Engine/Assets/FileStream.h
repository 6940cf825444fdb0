// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only file stream (shared for reading: other readers may open the same file).
#include <cstdio>
#include <string>

#include "Engine/Assets/Stream.h"

namespace Engine::Assets {

class FileStream : public Stream {
  public:
    explicit FileStream(const std::string& path);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    std::int64_t Read(std::span<std::uint8_t> array, std::size_t offset, std::size_t count) override;
    void Close() override;

  private:
    std::FILE* m_file = nullptr;
};

} // namespace Engine::Assets
