// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Render/TextureCache.h"

#include <atomic>
#include <fstream>
#include <iterator>

#include "Engine/Core/Log.h"
#include "Engine/Render/DrawLog.h"

namespace Engine::Render {

namespace {
// 64 x 1,048,576 = 67,108,864 bytes. ReadFile alone applies it; bytes from m_source are not held
// to it.
constexpr std::size_t MaxImageBytes = 64u << 20;

// Whatever went wrong on the thread, the picture is read again the usual way.
template <typename T> std::optional<T> Take(std::future<T>& pending) {
    // A future gives its value once: after get() it is no longer valid, and a second get() must
    // not be tried.
    if (!pending.valid()) return std::nullopt;
    try {
        return pending.get();
    } catch (...) {
        return std::nullopt;
    }
}
// Shared by all caches. Each compares it with its own m_failuresSeen in Get, so no cache's map is
// touched from the calling thread.
std::atomic<std::uint64_t> g_forgetFailures{0};

} // namespace

void TextureCache::ForgetFailures() {
    ++g_forgetFailures;
}

Texture* TextureCache::Get(const std::string& path) {
    if (const std::uint64_t forget = g_forgetFailures.load(); forget != m_failuresSeen) {
        m_failuresSeen = forget;
        // Only null entries go, so no kept pointer dangles and the generation stays as it is.
        std::erase_if(m_textures, [](const auto& entry) { return entry.second == nullptr; });
    }
    // A null entry is a hit too: a known failure returns here without another read or log line.
    if (auto it = m_textures.find(path); it != m_textures.end()) return it->second.get();
    if (Texture* texture = TakeExpected(path)) return texture;
    if (Texture* texture = TakeDecoded(path)) return texture;
    auto bytes = m_source ? m_source(path) : ReadFile(path);
    std::unique_ptr<Texture> texture;
    std::string error = "not found";
    if (bytes) texture = Texture::FromImageBytes(m_renderer, bytes->data(), bytes->size(), &error);
    if (!texture) Engine::Log::Error("Texture " + path + ": " + error);
    if (texture && DrawLog::Naming()) DrawLog::Name(texture->Sdl(), path);
    return (m_textures[path] = std::move(texture)).get();
}

Texture* TextureCache::Put(const std::string& path, std::unique_ptr<Texture> texture) {
    m_expected.erase(path);
    if (texture && DrawLog::Naming()) DrawLog::Name(texture->Sdl(), path);
    auto& slot = m_textures[path];
    // An empty slot or a remembered failure gave out no pointer, so only replacing a real texture
    // changes the generation.
    if (slot) ++m_generation;
    return (slot = std::move(texture)).get();
}

void TextureCache::Expect(const std::string& path, DecodeAhead ahead) {
    // Erased rather than assigned over: destruction runs in reverse member order, so `ahead` goes
    // before the texture, while a move assignment would replace the texture first.
    m_expected.erase(path);
    m_expected[path] = Expected{nullptr, std::move(ahead), false};
}

void TextureCache::MakeRoom(Expected& expected) {
    if (expected.handedOver) return;
    expected.handedOver = true;
    DecodeAhead::Room room;
    // Take wraps an optional in another; value_or flattens them, so a failed thread and an unknown
    // size both end without a texture.
    if (const auto size = Take(expected.ahead.size).value_or(std::nullopt))
        if (auto texture = Texture::Blank(m_renderer, size->width, size->height))
            if (texture->Lock(room.pixels, room.pitch)) expected.texture = std::move(texture);
    if (!expected.texture) room = {};
    try {
        // Set even when there is no texture, so a thread waiting for the answer can go on.
        expected.ahead.room.set_value(room);
    } catch (const std::future_error&) {
        // A thread that cannot be told where to write writes nowhere.
        if (expected.texture) expected.texture->Unlock(false);
        expected.texture.reset();
    }
}

void TextureCache::MakeRoomForExpected() {
    for (auto& [path, expected] : m_expected)
        MakeRoom(expected);
}

Texture* TextureCache::TakeExpected(const std::string& path) {
    auto found = m_expected.find(path);
    if (found == m_expected.end()) return nullptr;
    Expected expected = std::move(found->second);
    m_expected.erase(found);
    // Does nothing when MakeRoomForExpected has already handed the pixels over.
    MakeRoom(expected);
    if (!expected.texture) return nullptr;
    // Blocks until the thread reports, so the pixels are not unlocked while it still writes.
    const DecodeAhead::Written written = Take(expected.ahead.written).value_or(DecodeAhead::Written{});
    expected.texture->Unlock(written.ok && written.opaque);
    if (!written.ok) return nullptr;
    return Put(path, std::move(expected.texture));
}

void TextureCache::Expect(std::unique_ptr<ImageBatch> batch) {
    if (batch) m_batches.push_back(std::move(batch));
}

Texture* TextureCache::TakeDecoded(const std::string& path) {
    for (auto& batch : m_batches) {
        if (!batch->Holds(path)) continue;
        const ImageBatch::Surface surface = batch->Take(path);
        // Later batches are not asked; Get goes on to read the bytes itself.
        if (!surface) return nullptr;
        std::unique_ptr<Texture> texture = Texture::FromSurface(m_renderer, surface.get());
        if (!texture) return nullptr;
        return Put(path, std::move(texture));
    }
    return nullptr;
}

void TextureCache::Clear() {
    m_expected.clear();
    m_batches.clear();
    // Remembered failures count as entries here, so clearing them alone also changes the
    // generation.
    if (!m_textures.empty()) ++m_generation;
    m_textures.clear();
}

std::optional<std::vector<std::uint8_t>> TextureCache::ReadFile(const std::string& path) const {
    const std::string full = m_baseFolder.empty() ? path : m_baseFolder + "/" + path;
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, so this test turns away both that and an empty file before the
    // size is used for the allocation.
    if (size <= 0 || static_cast<std::size_t>(size) > MaxImageBytes) return std::nullopt;
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

} // namespace Engine::Render
