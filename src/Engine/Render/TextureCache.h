// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Textures by asset path, loaded once. Where the bytes come from is pluggable (the resource
// service's manager, a folder for tests); by default a path is a file relative to the base folder.
// A path that failed stays failed (logged once) until Clear, so a missing picture costs nothing
// per frame. Whoever keeps a texture it got here keeps the generation with it: Put and Clear
// free textures, and a changed generation says a kept pointer must be looked up again.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Render/DecodeAhead.h"
#include "Engine/Render/ImageBatch.h"
#include "Engine/Render/Texture.h"

struct SDL_Renderer;

namespace Engine::Render {

class TextureCache {
  public:
    using ByteSource = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& path)>;

    explicit TextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}

    // Every cache reads the pictures that failed once more when next asked for them (the player
    // tries again after the assets were fixed). Any thread.
    static void ForgetFailures();

    void SetBaseFolder(std::string folder) { m_baseFolder = std::move(folder); }
    void SetByteSource(ByteSource source) { m_source = std::move(source); }

    // nullptr when the picture cannot be had.
    Texture* Get(const std::string& path);
    // Adds (or replaces) a texture made elsewhere, e.g. a generated one.
    Texture* Put(const std::string& path, std::unique_ptr<Texture> texture);
    // The picture at `path` being read and decoded on a thread (from the same bytes the source
    // gives): its first Get makes the texture for it, hands the thread the texture's pixels and
    // waits for them, or reads the picture as usual when nothing came of it.
    void Expect(const std::string& path, DecodeAhead ahead);
    // Makes the textures for the pictures expected as soon as their sizes are known (waiting for
    // them) and hands their pixels over, so that the threads write into them meanwhile: fresh
    // texture memory costs more than the decoding.
    void MakeRoomForExpected();
    // The batch's pictures decoded on its thread: the first Get of one makes its texture from the
    // surface (waiting for it), or reads the picture as usual when nothing came of it.
    void Expect(std::unique_ptr<ImageBatch> batch);
    void Clear();
    std::uint64_t Generation() const { return m_generation; }
    std::size_t Size() const { return m_textures.size(); }
    // The picture at `path` was looked up already (made, or known to fail): Get reads nothing.
    bool Holds(const std::string& path) const { return m_textures.count(path) != 0; }
    SDL_Renderer* Renderer() const { return m_renderer; }

  private:
    std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) const;
    // The texture of the picture expected at `path` (dropping the expectation), or null when
    // its decoding came to nothing.
    Texture* TakeExpected(const std::string& path);
    // The same for the pictures of the batches.
    Texture* TakeDecoded(const std::string& path);

    SDL_Renderer* m_renderer;
    std::string m_baseFolder;
    ByteSource m_source;
    std::unordered_map<std::string, std::unique_ptr<Texture>> m_textures;
    // The texture goes after the thread writing into it has ended.
    struct Expected {
        std::unique_ptr<Texture> texture; // locked, handed to the thread
        DecodeAhead ahead;
        bool handedOver = false; // the thread was told where to write, or that it is not to
    };
    void MakeRoom(Expected& expected);
    std::unordered_map<std::string, Expected> m_expected;
    std::vector<std::unique_ptr<ImageBatch>> m_batches;
    std::uint64_t m_generation = 0;
    std::uint64_t m_failuresSeen = 0; // the ForgetFailures count last acted on
};

} // namespace Engine::Render
