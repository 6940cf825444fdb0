// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Render/DrawLogReplay.h"

#include <SDL_image.h>

#include <charconv>
#include <sstream>

namespace Engine::Render {

namespace {
// Reads through ints because extracting into a Uint8 would take a single character, not a number.
// Values out of range are clamped: 300 becomes 255 and -5 becomes 0. On failure the colour is left
// untouched.
bool ReadColour(std::istringstream& in, SDL_Color& c) {
    int r = 0, g = 0, b = 0, a = 0;
    if (!(in >> r >> g >> b >> a)) return false;
    auto byte = [](int v) { return static_cast<Uint8>(v < 0 ? 0 : v > 255 ? 255 : v); };
    c = {byte(r), byte(g), byte(b), byte(a)};
    return true;
}

// Lets through only the modes listed; any other number, such as a custom composed mode, becomes
// ordinary blending, so an arbitrary value from the file isn't cast and handed to SDL.
SDL_BlendMode Blend(int mode) {
    switch (mode) {
    case SDL_BLENDMODE_NONE:
    case SDL_BLENDMODE_BLEND:
    case SDL_BLENDMODE_ADD:
    case SDL_BLENDMODE_MOD:
    case SDL_BLENDMODE_MUL:
        return static_cast<SDL_BlendMode>(mode);
    default:
        return SDL_BLENDMODE_BLEND;
    }
}
} // namespace

// Surfaces remain only for pictures not yet turned into textures. SDL destroys a renderer's
// textures along with it, so the replay must be destroyed before the renderer is.
DrawLogReplay::~DrawLogReplay() {
    for (Picture& p : m_pictures) {
        if (p.surface) SDL_FreeSurface(p.surface);
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
}

// Reads line by line, appending to the pictures, ops, vertices and indices. It stops at the first
// bad line and what was read before stays, so a replay whose Parse failed should not be drawn.
bool DrawLogReplay::Parse(const std::string& text, std::string* error) {
    std::istringstream lines(text);
    std::string line;
    // Counts each line taken from the text, including those read inside a geometry, so the error
    // names the right one.
    int number = 1;
    auto fail = [&](const char* why) {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    if (!std::getline(lines, line) || line != "quillara-draw-log 1") return fail("not a draw log");
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream in(line);
        std::string word;
        // Blank lines are skipped but still counted.
        if (!(in >> word)) continue;
        Op op;
        if (word == "output") {
            if (!(in >> m_outputW >> m_outputH)) return fail("a bad output size");
            continue;
        }
        if (word == "picture") {
            std::size_t i = 0;
            Picture p;
            // Pictures must be numbered in order from 0: after two of them only index 2 is
            // accepted. Ops and file names can therefore use the index as a position in
            // m_pictures.
            if (!(in >> i >> p.w >> p.h) || i != m_pictures.size()) return fail("a bad picture");
            // Skips the space after the height, then takes the rest of the line, so names with
            // spaces stay whole.
            std::getline(in >> std::ws, p.name);
            m_pictures.push_back(std::move(p));
            continue;
        }
        if (word == "clear") {
            op.kind = Kind::Clear;
            if (!ReadColour(in, op.colour)) return fail("a bad clear");
        } else if (word == "clip") {
            op.kind = Kind::Clip;
            std::string first;
            in >> first;
            if (first == "none") {
                op.none = true;
            } else {
                // The word was already taken from the stream to tell "none" from a number, so x is
                // parsed from it and the other three values from what follows: "clip 10 20 30 40"
                // gives x 10 here.
                const auto x = std::from_chars(first.data(), first.data() + first.size(), op.clip.x);
                if (x.ec != std::errc() || !(in >> op.clip.y >> op.clip.w >> op.clip.h))
                    return fail("a bad clip");
            }
        } else if (word == "copy") {
            op.kind = Kind::Copy;
            int blend = 0, flip = 0;
            if (!(in >> op.picture >> op.source.x >> op.source.y >> op.source.w >> op.source.h >> op.rect.x >>
                  op.rect.y >> op.rect.w >> op.rect.h) ||
                !ReadColour(in, op.colour) || !(in >> blend >> flip >> op.angle))
                return fail("a bad copy");
            // Draw indexes m_pictures without a check and relies on this one.
            if (op.picture < 0 || static_cast<std::size_t>(op.picture) >= m_pictures.size())
                return fail("a copy of no picture");
            op.wholeSource = op.source.w == 0;
            op.blend = Blend(blend);
            // Only the two flip bits are kept, so 5 becomes 1, a horizontal flip.
            op.flip = static_cast<SDL_RendererFlip>(flip & (SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL));
        } else if (word == "fill") {
            op.kind = Kind::Fill;
            int blend = 0;
            if (!(in >> op.rect.x >> op.rect.y >> op.rect.w >> op.rect.h) || !ReadColour(in, op.colour) ||
                !(in >> blend))
                return fail("a bad fill");
            op.blend = Blend(blend);
        } else if (word == "geometry") {
            op.kind = Kind::Geometry;
            int blend = 0;
            // The count is unsigned, so a "-1" in the text wraps to a huge value and the upper
            // limit rejects it too.
            if (!(in >> op.vertexCount >> blend) || op.vertexCount > 1000000) return fail("a bad geometry");
            op.blend = Blend(blend);
            op.firstVertex = m_vertices.size();
            // The vertex lines are taken from the same stream as the outer loop's, which therefore
            // resumes after the indices and doesn't meet them as unknown lines.
            for (std::size_t v = 0; v < op.vertexCount; ++v) {
                if (!std::getline(lines, line)) return fail("a geometry cut short");
                ++number;
                std::istringstream vin(line);
                SDL_Vertex vx{};
                if (!(vin >> vx.position.x >> vx.position.y) || !ReadColour(vin, vx.color))
                    return fail("a bad vertex");
                m_vertices.push_back(vx);
            }
            if (!std::getline(lines, line)) return fail("a geometry without indices");
            ++number;
            std::istringstream iin(line);
            iin >> word;
            op.firstIndex = m_indices.size();
            int index = 0;
            // Reading stops at the first thing that isn't a number, so "indices none" gives an
            // empty list.
            while (iin >> index) {
                // Indices count from this geometry's own first vertex, so they are checked against
                // its own count; SDL then can't be sent to a vertex beyond it.
                if (index < 0 || static_cast<std::size_t>(index) >= op.vertexCount)
                    return fail("a bad index");
                m_indices.push_back(index);
            }
            op.indexCount = m_indices.size() - op.firstIndex;
        } else {
            return fail("an unknown line");
        }
        // Output and picture lines have continued before this point; only drawing ops are stored,
        // in the order of the file, which is the order Draw keeps.
        m_ops.push_back(op);
    }
    return true;
}

std::vector<std::string> DrawLogReplay::PictureFiles(const std::string& logPath) const {
    std::vector<std::string> files;
    // Follows the naming used by DrawLog::Write: picture 0 of "frame.txt" is "frame.txt.0.png".
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        files.push_back(logPath + "." + std::to_string(i) + ".png");
    return files;
}

// Ownership passes here in every case, so a surface for an index that doesn't exist is freed at
// once and the caller must not free it. Setting a picture again frees the surface it held.
void DrawLogReplay::SetPicture(std::size_t i, SDL_Surface* surface) {
    if (i >= m_pictures.size()) {
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    if (m_pictures[i].surface) SDL_FreeSurface(m_pictures[i].surface);
    m_pictures[i].surface = surface;
}

// Needs Parse first, since the files are derived from the pictures found there. It stops at the
// first that can't be loaded; those already loaded stay owned by the replay.
bool DrawLogReplay::LoadPictures(const std::string& logPath, std::string* error) {
    const auto files = PictureFiles(logPath);
    for (std::size_t i = 0; i < files.size(); ++i) {
        SDL_Surface* s = IMG_Load(files[i].c_str());
        if (!s) {
            if (error) *error = files[i] + ": " + IMG_GetError();
            return false;
        }
        SetPicture(i, s);
    }
    return true;
}

// In the renderer's own first format, as the game's pictures are made: a software renderer
// copies a texture of another format converting every pixel.
bool DrawLogReplay::MakeTextures(SDL_Renderer* renderer, std::string* error) {
    // The renderer lists its formats with the first as the preferred one; ARGB8888 stands in when
    // it can't be asked or lists none.
    SDL_RendererInfo info{};
    const Uint32 format = SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0
                              ? info.texture_formats[0]
                              : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    for (Picture& p : m_pictures) {
        if (!p.surface) {
            if (error) *error = "no pixels for " + p.name;
            return false;
        }
        // If the conversion fails the original surface is kept, and SDL converts it while making
        // the texture.
        if (p.surface->format->format != format)
            if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(p.surface, format, 0)) {
                SDL_FreeSurface(p.surface);
                p.surface = converted;
            }
        p.texture = SDL_CreateTextureFromSurface(renderer, p.surface);
        // The surface goes whether or not the texture was made. A second call would therefore find
        // no pixels and fail.
        SDL_FreeSurface(p.surface);
        p.surface = nullptr;
        if (!p.texture) {
            if (error) *error = std::string("no texture for ") + p.name + ": " + SDL_GetError();
            return false;
        }
    }
    return true;
}

std::size_t DrawLogReplay::CopyCount() const {
    std::size_t n = 0;
    for (const Op& op : m_ops)
        n += op.kind == Kind::Copy;
    return n;
}

// Issues the ops in file order, since a clip affects the ops after it and later draws cover
// earlier ones. MakeTextures must have succeeded first, and presenting is left to the caller.
void DrawLogReplay::Draw(SDL_Renderer* renderer) const {
    for (const Op& op : m_ops) {
        switch (op.kind) {
        case Kind::Clear:
            SDL_SetRenderDrawColor(renderer, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
            SDL_RenderClear(renderer);
            break;
        case Kind::Clip:
            SDL_RenderSetClipRect(renderer, op.none ? nullptr : &op.clip);
            break;
        case Kind::Copy: {
            SDL_Texture* t = m_pictures[static_cast<std::size_t>(op.picture)].texture;
            // Blend mode and mods belong to the texture, and one texture may serve several copies
            // with different values, so they are set anew for each.
            SDL_SetTextureBlendMode(t, op.blend);
            SDL_SetTextureColorMod(t, op.colour.r, op.colour.g, op.colour.b);
            SDL_SetTextureAlphaMod(t, op.colour.a);
            const SDL_Rect* source = op.wholeSource ? nullptr : &op.source;
            // The plain call is used when there is nothing to turn or mirror. In the other, a null
            // centre makes SDL rotate about the middle of the destination.
            if (op.flip == SDL_FLIP_NONE && op.angle == 0.0)
                SDL_RenderCopyF(renderer, t, source, &op.rect);
            else
                SDL_RenderCopyExF(renderer, t, source, &op.rect, op.angle, nullptr, op.flip);
            break;
        }
        case Kind::Fill:
            SDL_SetRenderDrawBlendMode(renderer, op.blend);
            SDL_SetRenderDrawColor(renderer, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
            SDL_RenderFillRectF(renderer, &op.rect);
            break;
        case Kind::Geometry:
            SDL_SetRenderDrawBlendMode(renderer, op.blend);
            // The vertex pointer is moved to this op's first vertex because its indices start at 0
            // there. With null indices SDL takes the vertices in order, three to a triangle.
            SDL_RenderGeometry(
                renderer, nullptr, m_vertices.data() + op.firstVertex, static_cast<int>(op.vertexCount),
                op.indexCount ? m_indices.data() + op.firstIndex : nullptr, static_cast<int>(op.indexCount));
            break;
        }
    }
}

} // namespace Engine::Render
