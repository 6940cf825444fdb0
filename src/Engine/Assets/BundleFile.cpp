// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Assets/BundleFile.h"

#include <cstring>

namespace Engine::Assets {
namespace {

// Reads and writes the bundle container. Parse takes over the bytes, walks the table of contents
// with Reader and checks each entry's range before keeping it, so Extract can copy from the data
// block without checking again. BundleWriter gathers items, and its Finish lays them out in the
// order Parse reads. Integers are built and split byte by byte, so the result does not depend on
// the host's byte order.
constexpr std::uint8_t Magic[4] = {'Q', 'B', 'N', 'D'};
constexpr std::uint32_t FormatVersion = 1;

class Reader {
  public:
    explicit Reader(const std::vector<std::uint8_t>& b) : m_b(b) {}
    bool Take(std::size_t n, const std::uint8_t*& out) {
        // Compares with the bytes left, because m_pos + n could overflow; m_pos never passes the
        // size, so the difference cannot wrap.
        if (m_b.size() - m_pos < n) return false;
        out = m_b.data() + m_pos;
        m_pos += n;
        return true;
    }
    template <typename T> bool Int(T& out) {
        const std::uint8_t* p = nullptr;
        if (!Take(sizeof(T), p)) return false;
        out = 0;
        // The lowest byte comes first: bytes 01 02 read as a u16 give 0x01 | 0x02 << 8 = 0x0201,
        // or 513.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            out |= T(p[i]) << (8 * i);
        return true;
    }
    bool Text(std::string& out) {
        std::uint16_t len = 0;
        const std::uint8_t* p = nullptr;
        if (!Int(len) || !Take(len, p)) return false;
        out.assign(reinterpret_cast<const char*>(p), len);
        return true;
    }
    std::size_t Pos() const { return m_pos; }

  private:
    const std::vector<std::uint8_t>& m_b;
    std::size_t m_pos = 0;
};

template <typename T> void PutInt(std::vector<std::uint8_t>& out, T v) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutText(std::vector<std::uint8_t>& out, const std::string& s) {
    PutInt<std::uint16_t>(out, static_cast<std::uint16_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

} // namespace

std::shared_ptr<const BundleFile> BundleFile::Parse(std::vector<std::uint8_t> bytes, std::string& error) {
    auto bundle = std::make_shared<BundleFile>();
    // Moved in before Reader is built, as Reader refers to this vector and does not copy it.
    bundle->m_bytes = std::move(bytes);
    Reader r(bundle->m_bytes);
    const std::uint8_t* magic = nullptr;
    std::uint32_t format = 0, count = 0;
    if (!r.Take(4, magic) || std::memcmp(magic, Magic, 4) != 0 || !r.Int(format) || format != FormatVersion ||
        !r.Int(count)) {
        error = "not a bundle file";
        return nullptr;
    }
    // Entries wait here until the table ends, because only then is the start of the data block
    // known.
    std::vector<std::pair<std::string, Entry>> entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name;
        Entry e;
        if (!r.Text(name) || !r.Text(e.Type) || !r.Int(e.Offset) || !r.Int(e.Size)) {
            error = "bundle table of contents is truncated";
            return nullptr;
        }
        entries.emplace_back(std::move(name), std::move(e));
    }
    bundle->m_dataStart = r.Pos();
    const std::uint64_t dataSize = bundle->m_bytes.size() - bundle->m_dataStart;
    for (auto& [name, e] : entries) {
        // With 100 data bytes, offset 90 and size 20 fail because 20 > 10. Testing the offset
        // first keeps the subtraction from wrapping.
        if (e.Offset > dataSize || e.Size > dataSize - e.Offset) {
            error = "bundle entry '" + name + "' lies outside the file";
            return nullptr;
        }
        // If a name appears twice, the later entry replaces the earlier.
        bundle->m_entries[name] = std::move(e);
    }
    return bundle;
}

std::shared_ptr<const std::vector<std::uint8_t>> BundleFile::Extract(const std::string& assetPath) const {
    auto it = m_entries.find(assetPath);
    if (it == m_entries.end()) return nullptr;
    auto begin = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_dataStart + it->second.Offset);
    return std::make_shared<const std::vector<std::uint8_t>>(
        begin, begin + static_cast<std::ptrdiff_t>(it->second.Size));
}

void BundleWriter::Add(std::string assetPath, std::string type, std::vector<std::uint8_t> bytes) {
    m_items.push_back({std::move(assetPath), std::move(type), std::move(bytes)});
}

std::vector<std::uint8_t> BundleWriter::Finish() const {
    std::vector<std::uint8_t> out(Magic, Magic + 4);
    PutInt<std::uint32_t>(out, FormatVersion);
    PutInt<std::uint32_t>(out, static_cast<std::uint32_t>(m_items.size()));
    // Offsets are running totals: items of 10 and 5 bytes get offsets 0 and 10. This holds because
    // the data loop below follows the same order.
    std::uint64_t offset = 0;
    for (const Item& item : m_items) {
        PutText(out, item.Path);
        PutText(out, item.Type);
        PutInt<std::uint64_t>(out, offset);
        PutInt<std::uint64_t>(out, item.Bytes.size());
        offset += item.Bytes.size();
    }
    for (const Item& item : m_items)
        out.insert(out.end(), item.Bytes.begin(), item.Bytes.end());
    return out;
}

} // namespace Engine::Assets
