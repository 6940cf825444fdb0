// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Render/DrawLog.h"

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace Engine::Render {

namespace {
// Textures are made on the main thread only, but a name lookup must not race a test's thread.
std::mutex g_namesMutex;
// Callers hold g_namesMutex for as long as they use the returned map. As a function-local static
// it is built on first use, so a texture can be named during start-up whatever the order of the
// program's other statics.
std::unordered_map<SDL_Texture*, std::string>& Names() {
    static std::unordered_map<SDL_Texture*, std::string> names;
    return names;
}

// The texture's pixels as they are: drawn unblended and unmodulated into a target of its size and
// read back. The texture's own state is put back as it was.
SDL_Surface* ReadTexture(SDL_Renderer* renderer, SDL_Texture* texture, int w, int h) {
    // The copy goes through a render target because SDL_RenderReadPixels reads the current target
    // and cannot read a texture directly.
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    // A missing surface short-circuits the test before the target is switched, so on failure
    // nothing was changed and the block below, restores included, can be skipped whole.
    bool ok = surface && SDL_SetRenderTarget(renderer, target) == 0;
    if (ok) {
        // Without blending the copy overwrites the new target, whose contents are undefined, and
        // alpha arrives as stored. Mods of 255 multiply by one.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        // This is SDL's own call and not the logging wrapper, so reading a picture adds no op to
        // the log. The pixels must be read before the previous target is put back, or they would
        // come from the wrong place.
        ok = SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 &&
             SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels,
                                  surface->pitch) == 0;
        SDL_SetRenderTarget(renderer, previous);
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    }
    SDL_DestroyTexture(target);
    // The caller gets either a filled surface that it owns or null, not one left half read.
    if (!ok && surface) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    return surface;
}

// Names go on one line of the file.
std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}
} // namespace

// The output size is taken once here. It is written to the file and stands in for the destination
// of copies that have none.
DrawLog::DrawLog(SDL_Renderer* renderer) : m_renderer(renderer) {
    if (renderer) SDL_GetRendererOutputSize(renderer, &m_outputW, &m_outputH);
}

DrawLog::~DrawLog() {
    // Only the active log clears the pointer, so destroying another log leaves the recording one
    // in place, and the draw calls don't reach a destroyed log.
    if (s_active == this) s_active = nullptr;
    for (Picture& p : m_pictures)
        if (p.pixels) SDL_FreeSurface(p.pixels);
}

void DrawLog::SetNaming(bool on) {
    s_naming = on;
    if (!on) {
        std::lock_guard lock(g_namesMutex);
        Names().clear();
    }
}

// Naming a texture again replaces its earlier name. While naming is off this does nothing, so the
// map doesn't grow in ordinary runs.
void DrawLog::Name(SDL_Texture* texture, std::string name) {
    if (!s_naming || !texture) return;
    std::lock_guard lock(g_namesMutex);
    Names()[texture] = std::move(name);
}

// A freed texture's address can be handed out again, and without this the new texture would answer
// to the old one's name.
void DrawLog::Forget(SDL_Texture* texture) {
    if (!s_naming) return;
    std::lock_guard lock(g_namesMutex);
    Names().erase(texture);
}

// Looks up with find so that asking for an unknown texture adds no entry. The name is returned as
// a copy, made while the lock is still held.
std::string DrawLog::NameOf(SDL_Texture* texture) {
    std::lock_guard lock(g_namesMutex);
    auto named = Names().find(texture);
    return named != Names().end() ? named->second : "unnamed";
}

// Gives the texture's index in m_pictures, reading its pixels only on first sight; later copies of
// the same texture share that picture. If the read fails the picture is kept with null pixels, so
// indices stay in step and Write reports the failure.
int DrawLog::PictureOf(SDL_Texture* texture) {
    if (auto it = m_pictureOf.find(texture); it != m_pictureOf.end()) return it->second;
    Picture p;
    SDL_QueryTexture(texture, nullptr, nullptr, &p.w, &p.h);
    p.name = NameOf(texture);
    p.pixels = ReadTexture(m_renderer, texture, p.w, p.h);
    // The size before the push is the new picture's index: with two pictures stored, the third
    // gets 2.
    const int index = static_cast<int>(m_pictures.size());
    m_pictures.push_back(std::move(p));
    m_pictureOf.emplace(texture, index);
    return index;
}

void DrawLog::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect* destination, double angle,
                   SDL_RendererFlip flip) {
    if (!texture || !ToScreen()) return;
    Op op;
    op.kind = Kind::Copy;
    // The mods before reading the pixels, which sets them for its own copy and puts them back.
    SDL_GetTextureColorMod(texture, &op.colour.r, &op.colour.g, &op.colour.b);
    SDL_GetTextureAlphaMod(texture, &op.colour.a);
    SDL_GetTextureBlendMode(texture, &op.blend);
    op.picture = PictureOf(texture);
    // A null source leaves the width at 0, which the replay reads as the whole picture.
    if (source) op.source = *source;
    op.rect = destination ? *destination
                          : SDL_FRect{0, 0, static_cast<float>(m_outputW), static_cast<float>(m_outputH)};
    op.flip = static_cast<int>(flip);
    op.angle = angle;
    m_ops.push_back(op);
}

// SDL keeps the fill colour and blend mode as renderer state, so they are read at the moment of
// the call; a later change must not alter this op.
void DrawLog::Fill(const SDL_FRect& rect) {
    if (!ToScreen()) return;
    Op op;
    op.kind = Kind::Fill;
    op.rect = rect;
    SDL_GetRenderDrawColor(m_renderer, &op.colour.r, &op.colour.g, &op.colour.b, &op.colour.a);
    SDL_GetRenderDrawBlendMode(m_renderer, &op.blend);
    m_ops.push_back(op);
}

void DrawLog::Clip(const SDL_Rect* rect) {
    if (!ToScreen()) return;
    Op op;
    op.kind = Kind::Clip;
    op.none = rect == nullptr;
    // The clip shares the float rect with the other kinds and Write casts it back to int. Floats
    // hold whole numbers exactly up to 16777216, so screen coordinates survive the trip.
    if (rect)
        op.rect = {static_cast<float>(rect->x), static_cast<float>(rect->y), static_cast<float>(rect->w),
                   static_cast<float>(rect->h)};
    m_ops.push_back(op);
}

// No blend mode is kept, since SDL's clear ignores it and just writes the draw colour.
void DrawLog::Clear() {
    if (!ToScreen()) return;
    Op op;
    op.kind = Kind::Clear;
    SDL_GetRenderDrawColor(m_renderer, &op.colour.r, &op.colour.g, &op.colour.b, &op.colour.a);
    m_ops.push_back(op);
}

// Vertices and indices of all lists go into two shared arrays, and the op keeps where its own part
// starts and how long it is. With 4 vertices stored, a triangle gets firstVertex 4 and vertexCount
// 3, while its indices still count from 0.
void DrawLog::Geometry(const SDL_Vertex* vertices, int count, const int* indices, int indexCount) {
    if (!ToScreen() || !vertices || count <= 0) return;
    Op op;
    op.kind = Kind::Geometry;
    op.firstVertex = m_vertices.size();
    op.vertexCount = static_cast<std::size_t>(count);
    m_vertices.insert(m_vertices.end(), vertices, vertices + count);
    op.firstIndex = m_indices.size();
    // Without indices indexCount stays 0, which Write turns into "indices none".
    if (indices && indexCount > 0) {
        op.indexCount = static_cast<std::size_t>(indexCount);
        m_indices.insert(m_indices.end(), indices, indices + indexCount);
    }
    SDL_GetRenderDrawBlendMode(m_renderer, &op.blend);
    m_ops.push_back(op);
}

bool DrawLog::Write(const std::string& path, std::string* error) const {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // The error code only keeps create_directories from throwing; if the directory can't be made,
    // opening the file fails below and is reported there.
    std::error_code ec;
    const std::filesystem::path file(path);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Binary mode keeps line ends as a bare newline on every platform. Parse compares the first
    // line exactly, so an added carriage return would make it refuse the log.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return fail("cannot write " + path);
    out << "quillara-draw-log 1\n";
    out << "output " << m_outputW << ' ' << m_outputH << '\n';
    // Pictures come before the ops because Parse refuses a copy whose picture it hasn't met yet.
    // The name is last on the line, as it may hold spaces.
    for (std::size_t i = 0; i < m_pictures.size(); ++i) {
        const Picture& p = m_pictures[i];
        out << "picture " << i << ' ' << p.w << ' ' << p.h << ' ' << OneLine(p.name) << '\n';
        if (!p.pixels) return fail("the pixels of picture " + std::to_string(i) + " could not be read");
        const std::string png = path + "." + std::to_string(i) + ".png";
        if (IMG_SavePNG(p.pixels, png.c_str()) != 0)
            return fail("cannot write " + png + ": " + IMG_GetError());
    }
    char line[256];
    auto colour = [](const SDL_Color& c) {
        return std::to_string(c.r) + ' ' + std::to_string(c.g) + ' ' + std::to_string(c.b) + ' ' +
               std::to_string(c.a);
    };
    for (const Op& op : m_ops) {
        switch (op.kind) {
        case Kind::Clear:
            out << "clear " << colour(op.colour) << '\n';
            break;
        case Kind::Clip:
            if (op.none) {
                out << "clip none\n";
            } else {
                std::snprintf(line, sizeof line, "clip %d %d %d %d\n", static_cast<int>(op.rect.x),
                              static_cast<int>(op.rect.y), static_cast<int>(op.rect.w),
                              static_cast<int>(op.rect.h));
                out << line;
            }
            break;
        case Kind::Copy:
            // Nine significant digits bring a float back exactly: 0.1f is written as 0.100000001.
            // Even with every number at its longest this part takes about 130 characters, well
            // within the buffer.
            std::snprintf(line, sizeof line, "copy %d %d %d %d %d %.9g %.9g %.9g %.9g ", op.picture,
                          op.source.x, op.source.y, op.source.w, op.source.h, static_cast<double>(op.rect.x),
                          static_cast<double>(op.rect.y), static_cast<double>(op.rect.w),
                          static_cast<double>(op.rect.h));
            out << line << colour(op.colour) << ' ' << static_cast<int>(op.blend) << ' ' << op.flip << ' '
                << op.angle << '\n';
            break;
        case Kind::Fill:
            std::snprintf(line, sizeof line, "fill %.9g %.9g %.9g %.9g ", static_cast<double>(op.rect.x),
                          static_cast<double>(op.rect.y), static_cast<double>(op.rect.w),
                          static_cast<double>(op.rect.h));
            out << line << colour(op.colour) << ' ' << static_cast<int>(op.blend) << '\n';
            break;
        case Kind::Geometry:
            out << "geometry " << op.vertexCount << ' ' << static_cast<int>(op.blend) << '\n';
            for (std::size_t v = 0; v < op.vertexCount; ++v) {
                // Only position and colour are written, as the lists are drawn without a texture
                // and texture coordinates have no effect.
                const SDL_Vertex& vx = m_vertices[op.firstVertex + v];
                std::snprintf(line, sizeof line, "%.9g %.9g ", static_cast<double>(vx.position.x),
                              static_cast<double>(vx.position.y));
                out << line << colour(vx.color) << '\n';
            }
            if (op.indexCount == 0) {
                out << "indices none\n";
            } else {
                out << "indices";
                for (std::size_t k = 0; k < op.indexCount; ++k)
                    out << ' ' << m_indices[op.firstIndex + k];
                out << '\n';
            }
            break;
        }
    }
    // Buffered text may not have reached the disk yet; flushing first lets the test below see a
    // late failure such as a full disk.
    out.flush();
    if (!out) return fail("cannot write " + path);
    return true;
}

} // namespace Engine::Render
