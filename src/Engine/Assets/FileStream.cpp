// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/FileStream.h"

#include <algorithm>

namespace Engine::Assets {

// Wraps a C stdio handle that the object owns: a failed open leaves it null and Read then returns
// -1, as on a read error, while 0 means end of file or no room past offset.
FileStream::FileStream(const std::string& path) : m_file(std::fopen(path.c_str(), "rb")) {}

FileStream::~FileStream() {
    Close();
}

void FileStream::Close() {
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
}

std::int64_t FileStream::Read(std::span<std::uint8_t> array, std::size_t offset, std::size_t count) {
    if (!m_file) return -1;
    if (offset >= array.size()) return 0;
    count = std::min(count, array.size() - offset);
    std::size_t n = std::fread(array.data() + offset, 1, count, m_file);
    if (n == 0 && std::ferror(m_file)) return -1;
    return static_cast<std::int64_t>(n);
}

} // namespace Engine::Assets
