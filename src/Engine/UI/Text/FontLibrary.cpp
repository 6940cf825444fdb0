// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <array>
#include <climits>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <system_error>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
// Finds a main and a fallback font, opens them at the pixel sizes asked for and answers questions
// about glyphs and widths. The search may run on another thread; TakeLookup waits for it before
// the paths are first used. SizeFor makes one entry per pixel size, holding its fonts and the
// faces and advances learnt so far, and Get opens the other variants on demand. The fonts read
// from shared file bytes, so they must be closed before those bytes are released.
#define QUILLARA_MAP_FONT_FILE 1
#endif

#include "Engine/Core/Async.h"
#include "Engine/Core/Log.h"

namespace Engine::UI::Text {

// Mapped read-only where the system can, so only the pages the glyphs in use lie on are read;
// elsewhere read whole.
class FontLibrary::FileBytes {
  public:
    // Tries a mapping first and a full read second. Returns null for a file that is unreadable,
    // empty or larger than INT_MAX, the most that the int length of an SDL memory stream can hold;
    // the font is then opened by its path.
    static std::unique_ptr<FileBytes> Open(const std::string& path) {
        std::unique_ptr<FileBytes> bytes(new FileBytes());
        if (!bytes->Map(path)) {
            std::size_t size = 0;
            bytes->m_loaded = SDL_LoadFile(path.c_str(), &size);
            bytes->m_data = bytes->m_loaded;
            bytes->m_size = size;
        }
        if (!bytes->m_data || bytes->m_size == 0 || bytes->m_size > static_cast<std::size_t>(INT_MAX))
            return nullptr;
        return bytes;
    }
    ~FileBytes() {
#ifdef QUILLARA_MAP_FONT_FILE
        if (m_mapped) munmap(m_mapped, m_size);
#endif
        SDL_free(m_loaded);
    }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // A stream over the bytes for one opened size; the size closes it.
    SDL_RWops* Stream() const {
        // The stream points at the bytes without copying them, so this object must outlive each
        // font opened on it.
        return SDL_RWFromConstMem(m_data, static_cast<int>(m_size));
    }

  private:
    FileBytes() = default;
    bool Map(const std::string& path) {
#ifdef QUILLARA_MAP_FONT_FILE
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat st {};
        void* at = MAP_FAILED;
        // mmap refuses a length of zero, so an empty file counts as not mapped.
        if (fstat(fd, &st) == 0 && st.st_size > 0)
            at = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        // The mapping stays valid after its descriptor is closed.
        close(fd);
        if (at == MAP_FAILED) return false;
        m_mapped = at;
        m_data = at;
        m_size = static_cast<std::size_t>(st.st_size);
        return true;
#else
        (void)path;
        return false;
#endif
    }

    void* m_mapped = nullptr;
    void* m_loaded = nullptr;
    const void* m_data = nullptr;
    std::size_t m_size = 0;
};

struct FontLibrary::Size {
    TTF_Font* font = nullptr;
    // Opened when first asked for: the same face kerning, and the fallback face both ways.
    TTF_Font* kerned = nullptr;
    TTF_Font* fallback = nullptr;
    TTF_Font* fallbackKerned = nullptr;
    // Remember an attempt even when it failed, so a font that will not open is not tried again for
    // each text.
    bool triedKerned = false, triedFallback = false, triedFallbackKerned = false;
    int lineHeight = 0;
    // Per character of the Basic Multilingual Plane, in blocks as the advances: -1 not known yet,
    // else the Face that draws it.
    using FaceBlock = std::array<signed char, 256>;
    // The high byte of a character picks the block and the low byte the entry: U+4E2D is entry
    // 0x2D of block 0x4E.
    std::array<std::unique_ptr<FaceBlock>, 256> faces;
    // The Basic Multilingual Plane (all of Chinese in use) by index, unknown entries negative;
    // measuring a long text asks once per character, so this is the hot path. Kept in blocks of
    // 256 characters, each made when one of its characters is first measured: a whole plane per
    // size would be fresh memory the start-up pays for page by page.
    using Block = std::array<float, 256>;
    std::array<std::unique_ptr<Block>, 256> bmp;
    std::unordered_map<char32_t, float> advances; // the other planes
    ~Size() {
        // Each pointer here has its own font. When Get falls back to another one it returns it
        // without storing it in the empty slot, so none is closed twice.
        for (TTF_Font* f : {font, kerned, fallback, fallbackKerned})
            if (f) TTF_CloseFont(f);
    }
};

namespace {
// Read once, when the shared library is constructed; setting it after that has no effect.
bool g_lookAhead = false;
}

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library(g_lookAhead);
    return library;
}

void FontLibrary::LookAhead() {
    g_lookAhead = true;
    Shared();
}

FontLibrary::FontLibrary(bool lookAhead) {
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("TTF_Init: ") + TTF_GetError());
            // m_lookup stays without a result, so TakeLookup does nothing and sizes are made
            // without a font.
            return;
        }
    }
    m_initialisedTtf = true;
    // Captures nothing and returns its findings by value, so the search touches no member while it
    // runs on another thread.
    const auto find = [] {
        Found found;
        found.path = FindCjkFont(&found.faceIndex);
        found.fallbackPath = FindFallbackFont(&found.fallbackIndex);
        // The same file would be opened twice for nothing. Only the paths are compared, not the
        // face indices.
        if (found.fallbackPath == found.path) found.fallbackPath.clear();
        return found;
    };
    if (lookAhead) {
        try {
            m_lookup = Engine::Core::AsyncOrNow(find);
            return;
        } catch (const std::system_error&) {
            // No thread to spare: search here.
        }
    }
    // A promise that is already fulfilled gives the same kind of future as the thread does, so
    // TakeLookup needs no second path.
    std::promise<Found> now;
    now.set_value(find());
    m_lookup = now.get_future();
}

FontLibrary::~FontLibrary() {
    // Order matters: closing the fonts ends their streams, then the bytes they read can go, and
    // SDL_ttf shuts down last because closing a font still needs it.
    m_sizes.clear();
    m_bytes.reset();
    m_fallbackBytes.reset();
    if (m_initialisedTtf) TTF_Quit();
}

namespace {

#ifdef __EMSCRIPTEN__
// The page ships one font, cut down to the characters the game writes (ASCII among them), at
// this path: it serves every language, so there is no second face to fall back on.
std::string FindFontFor(const char*, const char*, int* faceIndex) {
    if (faceIndex) *faceIndex = 0;
    return "/font/quillara.ttf";
}
#else
std::string FindFontFor(const char* lang, const char* family, int* faceIndex) {
    // Loads a configuration of its own and destroys it at the end, so the search does not depend
    // on fontconfig's current one.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    FcPattern* pattern = FcPatternCreate();
    if (family) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(lang));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcLangSetDestroy(langs);
    // Fontconfig expects both substitutions to be done on the pattern before it is matched.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // The match is the nearest font installed, which need not be of the family or language asked
    // for.
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string path;
    if (match) {
        FcChar8* file = nullptr;
        // The string belongs to the match, so it is copied into path before the match is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        int index = 0;
        // One file can hold several faces; the first is taken when no index is given.
        if (faceIndex)
            *faceIndex = FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch ? index : 0;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}
#endif

} // namespace

std::string FontLibrary::FindCjkFont(int* faceIndex) {
    return FindFontFor("zh-cn", nullptr, faceIndex);
}

std::string FontLibrary::FindFallbackFont(int* faceIndex) {
    return FindFontFor("en", "sans-serif", faceIndex);
}

void FontLibrary::TakeLookup() {
    if (!m_lookup.valid()) return;
    // Waits for a search still running. Taking the result leaves the future invalid, so later
    // calls return at the check above and do not overwrite paths set since.
    Found found = m_lookup.get();
    m_path = std::move(found.path);
    m_faceIndex = found.faceIndex;
    m_fallbackPath = std::move(found.fallbackPath);
    m_fallbackIndex = found.fallbackIndex;
    if (m_path.empty()) Log::Error("no CJK font found through fontconfig");
}

const std::string& FontLibrary::FontFile() {
    TakeLookup();
    return m_path;
}

void FontLibrary::SetFontFile(std::string path, int faceIndex) {
    TakeLookup(); // its answer for the fallback stays wanted
    // The sizes go before the bytes their fonts read from. m_lastSize points into m_sizes and
    // would dangle if it were kept.
    m_sizes.clear();
    m_bytes.reset();
    m_lastSize = nullptr;
    m_path = std::move(path);
    m_faceIndex = faceIndex;
}

void FontLibrary::SetFallbackFontFile(std::string path, int faceIndex) {
    TakeLookup();
    // Every size is dropped, not just its fallback fonts, because the recorded faces and advances
    // depend on which fallback was there.
    m_sizes.clear();
    m_fallbackBytes.reset();
    m_lastSize = nullptr;
    m_fallbackPath = std::move(path);
    m_fallbackIndex = faceIndex;
}

const std::string& FontLibrary::FallbackFontFile() {
    TakeLookup();
    return m_fallbackPath;
}

TTF_Font* FontLibrary::Open(FileBytes* bytes, const std::string& path, int faceIndex, int pixelSize) {
    // The 1 makes SDL_ttf close the stream together with the font.
    TTF_Font* font = bytes ? TTF_OpenFontIndexRW(bytes->Stream(), 1, pixelSize, faceIndex)
                           : TTF_OpenFontIndex(path.c_str(), pixelSize, faceIndex);
    if (!font) Log::Error(std::string("TTF_OpenFont: ") + TTF_GetError());
    return font;
}

// Sizes are held to 1 to 512, so 0 shares the entry of 1 and 900 that of 512. An entry is made
// even when no font opens, with the pixel size as its line height, so the failure is not repeated.
// The pointer stays valid until the sizes are cleared.
FontLibrary::Size* FontLibrary::SizeFor(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto it = m_sizes.find(pixelSize);
    if (it != m_sizes.end()) return it->second.get();
    TakeLookup();
    auto size = std::make_unique<Size>();
    if (m_initialisedTtf && !m_path.empty()) {
        if (!m_bytes) m_bytes = FileBytes::Open(m_path);
        size->font = Open(m_bytes.get(), m_path, m_faceIndex, pixelSize);
    }
    if (size->font) {
        // A text measured by summing advances is drawn without kerning, so it ends where measured.
        TTF_SetFontKerning(size->font, 0);
        size->lineHeight = TTF_FontLineSkip(size->font);
    } else {
        size->lineHeight = pixelSize;
    }
    return m_sizes.emplace(pixelSize, std::move(size)).first->second.get();
}

// Falls back step by step: a kerned main face to the unkerned one, and a missing fallback face to
// the main face. The result is null only when the main face did not open.
TTF_Font* FontLibrary::Get(int pixelSize, Face face, bool kerning) {
    Size* size = SizeFor(pixelSize);
    if (face == Primary && !kerning) return size->font;
    const int px = std::clamp(pixelSize, 1, 512);
    if (face == Primary) {
        // Kerning is a setting of the font object, so the kerned variant needs an object of its
        // own.
        if (!size->triedKerned && size->font) {
            size->triedKerned = true;
            size->kerned = Open(m_bytes.get(), m_path, m_faceIndex, px);
        }
        return size->kerned ? size->kerned : size->font;
    }
    bool& tried = kerning ? size->triedFallbackKerned : size->triedFallback;
    TTF_Font*& font = kerning ? size->fallbackKerned : size->fallback;
    if (!tried) {
        tried = true;
        if (!m_fallbackPath.empty()) {
            if (!m_fallbackBytes) m_fallbackBytes = FileBytes::Open(m_fallbackPath);
            font = Open(m_fallbackBytes.get(), m_fallbackPath, m_fallbackIndex, px);
            // SDL_ttf starts a font with kerning on, so only the unkerned variant has to change
            // it.
            if (font && !kerning) TTF_SetFontKerning(font, 0);
        }
    }
    return font ? font : Get(pixelSize, Primary, kerning);
}

FontLibrary::Face FontLibrary::FaceOf(int pixelSize, char32_t cp) {
    // Text is measured character by character, mostly at one size, so the last entry is kept to
    // spare a map search each time.
    if (pixelSize != m_lastPixelSize || !m_lastSize) {
        m_lastSize = SizeFor(pixelSize);
        m_lastPixelSize = pixelSize;
    }
    Size* size = m_lastSize;
    // Control characters and spaces are the first face's: they draw nothing of their own.
    if (cp <= ' ' || cp >= 0x10000 || !size->font) return Primary;
    Size::FaceBlock* block = size->faces[cp >> 8].get();
    if (!block) {
        size->faces[cp >> 8] = std::make_unique<Size::FaceBlock>();
        block = size->faces[cp >> 8].get();
        block->fill(-1);
    }
    signed char& known = (*block)[cp & 0xff];
    if (known < 0) {
        // The main face also stands for characters that neither font has.
        known = Primary;
        if (!TTF_GlyphIsProvided32(size->font, cp)) {
            TTF_Font* fallback = Get(pixelSize, Fallback, false);
            // Get returns the main font when there is no fallback, and asking that one again would
            // be pointless.
            if (fallback != size->font && TTF_GlyphIsProvided32(fallback, cp)) known = Fallback;
        }
    }
    return static_cast<Face>(known);
}

// Measures the run as a whole with kerning, so the result can differ from the sum of Advance over
// its characters. Empty text or a failure gives 0.
float FontLibrary::RunWidth(int pixelSize, Face face, const std::string& utf8) {
    TTF_Font* font = Get(pixelSize, face, true);
    int w = 0, h = 0;
    if (!font || utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

int FontLibrary::Ascent(int pixelSize, Face face) {
    TTF_Font* font = Get(pixelSize, face, false);
    return font ? TTF_FontAscent(font) : 0;
}

float FontLibrary::Advance(int pixelSize, char32_t cp) {
    // Must come first: FaceOf also points m_lastSize at the entry for this size, which the next
    // line uses.
    const Face face = FaceOf(pixelSize, cp);
    Size* size = m_lastSize;
    Size::Block* block = cp < 0x10000 ? size->bmp[cp >> 8].get() : nullptr;
    if (block && (*block)[cp & 0xff] >= 0.0f) return (*block)[cp & 0xff];
    if (cp >= 0x10000)
        if (auto it = size->advances.find(cp); it != size->advances.end()) return it->second;
    int advance = 0;
    TTF_Font* font = face == Fallback ? Get(pixelSize, Fallback, false) : size->font;
    // Without a font or metrics half the pixel size stands in, 11 for a size of 22, and is
    // remembered like a measured advance.
    if (!font || TTF_GlyphMetrics32(font, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        advance = std::clamp(pixelSize, 1, 512) / 2;
    const float a = static_cast<float>(advance);
    if (cp < 0x10000) {
        if (!block) {
            size->bmp[cp >> 8] = std::make_unique<Size::Block>();
            block = size->bmp[cp >> 8].get();
            block->fill(-1.0f);
        }
        (*block)[cp & 0xff] = a;
    } else {
        size->advances.emplace(cp, a);
    }
    return a;
}

int FontLibrary::LineHeight(int pixelSize) {
    return SizeFor(pixelSize)->lineHeight;
}

} // namespace Engine::UI::Text
