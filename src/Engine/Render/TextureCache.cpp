#include "Engine/Render/TextureCache.h"

#include <fstream>
#include <iterator>

#include "Engine/Core/Log.h"

namespace Engine::Render {

namespace {
constexpr std::size_t MaxImageBytes = 64u << 20;

// Whatever went wrong where the picture was decoded, it is read again the usual way.
std::optional<DecodedPicture> Take(TextureCache::Decoding& decoding) {
    if (!decoding.valid()) return std::nullopt;
    try {
        return decoding.get();
    } catch (...) {
        return std::nullopt;
    }
}
} // namespace

Texture* TextureCache::Get(const std::string& path) {
    if (auto it = m_textures.find(path); it != m_textures.end()) return it->second.get();
    if (auto expected = m_expected.find(path); expected != m_expected.end()) {
        std::optional<DecodedPicture> decoded = Take(expected->second);
        m_expected.erase(expected);
        if (auto texture = decoded ? Texture::FromDecoded(m_renderer, *decoded) : nullptr)
            return (m_textures[path] = std::move(texture)).get();
    }
    auto bytes = m_source ? m_source(path) : ReadFile(path);
    std::unique_ptr<Texture> texture;
    std::string error = "not found";
    if (bytes) texture = Texture::FromImageBytes(m_renderer, bytes->data(), bytes->size(), &error);
    if (!texture) Engine::Log::Error("Texture " + path + ": " + error);
    return (m_textures[path] = std::move(texture)).get();
}

Texture* TextureCache::Put(const std::string& path, std::unique_ptr<Texture> texture) {
    m_expected.erase(path);
    auto& slot = m_textures[path];
    if (slot) ++m_generation;
    return (slot = std::move(texture)).get();
}

void TextureCache::Expect(const std::string& path, Decoding decoding) {
    m_expected[path] = std::move(decoding);
}

void TextureCache::Clear() {
    m_expected.clear();
    if (!m_textures.empty()) ++m_generation;
    m_textures.clear();
}

std::optional<std::vector<std::uint8_t>> TextureCache::ReadFile(const std::string& path) const {
    const std::string full = m_baseFolder.empty() ? path : m_baseFolder + "/" + path;
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size <= 0 || static_cast<std::size_t>(size) > MaxImageBytes) return std::nullopt;
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

} // namespace Engine::Render
