// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/UI/Text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <array>
#include <climits>
#include <fontconfig/fontconfig.h>
#include <system_error>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define QUILLARA_MAP_FONT_FILE 1
#endif

#include "Engine/Core/Log.h"

namespace Engine::UI::Text {

// Mapped read-only where the system can, so only the pages the glyphs in use lie on are read;
// elsewhere read whole.
class FontLibrary::FileBytes {
  public:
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
        if (fstat(fd, &st) == 0 && st.st_size > 0)
            at = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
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
    int lineHeight = 0;
    // The Basic Multilingual Plane (all of Chinese in use) by index, unknown entries negative;
    // measuring a long text asks once per character, so this is the hot path. Kept in blocks of
    // 256 characters, each made when one of its characters is first measured: a whole plane per
    // size would be fresh memory the start-up pays for page by page.
    using Block = std::array<float, 256>;
    std::array<std::unique_ptr<Block>, 256> bmp;
    std::unordered_map<char32_t, float> advances; // the other planes
    ~Size() {
        if (font) TTF_CloseFont(font);
    }
};

namespace {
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
            return;
        }
    }
    m_initialisedTtf = true;
    const auto find = [] {
        Found found;
        found.path = FindCjkFont(&found.faceIndex);
        return found;
    };
    if (lookAhead) {
        try {
            m_lookup = std::async(std::launch::async, find);
            return;
        } catch (const std::system_error&) {
            // No thread to spare: search here.
        }
    }
    std::promise<Found> now;
    now.set_value(find());
    m_lookup = now.get_future();
}

FontLibrary::~FontLibrary() {
    m_sizes.clear();
    m_bytes.reset();
    if (m_initialisedTtf) TTF_Quit();
}

std::string FontLibrary::FindCjkFont(int* faceIndex) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    FcPattern* pattern = FcPatternCreate();
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcLangSetDestroy(langs);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string path;
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        int index = 0;
        if (faceIndex)
            *faceIndex = FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch ? index : 0;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return path;
}

void FontLibrary::TakeLookup() {
    if (!m_lookup.valid()) return;
    Found found = m_lookup.get();
    m_path = std::move(found.path);
    m_faceIndex = found.faceIndex;
    if (m_path.empty()) Log::Error("no CJK font found through fontconfig");
}

const std::string& FontLibrary::FontFile() {
    TakeLookup();
    return m_path;
}

void FontLibrary::SetFontFile(std::string path, int faceIndex) {
    if (m_lookup.valid()) m_lookup.wait(); // its answer is not wanted any more
    m_lookup = {};
    m_sizes.clear();
    m_bytes.reset();
    m_lastSize = nullptr;
    m_path = std::move(path);
    m_faceIndex = faceIndex;
}

FontLibrary::Size* FontLibrary::SizeFor(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto it = m_sizes.find(pixelSize);
    if (it != m_sizes.end()) return it->second.get();
    TakeLookup();
    auto size = std::make_unique<Size>();
    if (m_initialisedTtf && !m_path.empty()) {
        if (!m_bytes) m_bytes = FileBytes::Open(m_path);
        size->font = m_bytes ? TTF_OpenFontIndexRW(m_bytes->Stream(), 1, pixelSize, m_faceIndex)
                             : TTF_OpenFontIndex(m_path.c_str(), pixelSize, m_faceIndex);
        if (!size->font) Log::Error(std::string("TTF_OpenFont: ") + TTF_GetError());
    }
    if (size->font) {
        // Advances are summed by the layout, so the drawn runs must not kern differently.
        TTF_SetFontKerning(size->font, 0);
        size->lineHeight = TTF_FontLineSkip(size->font);
    } else {
        size->lineHeight = pixelSize;
    }
    return m_sizes.emplace(pixelSize, std::move(size)).first->second.get();
}

TTF_Font* FontLibrary::Get(int pixelSize) {
    return SizeFor(pixelSize)->font;
}

float FontLibrary::Advance(int pixelSize, char32_t cp) {
    if (pixelSize != m_lastPixelSize || !m_lastSize) {
        m_lastSize = SizeFor(pixelSize);
        m_lastPixelSize = pixelSize;
    }
    Size* size = m_lastSize;
    Size::Block* block = cp < 0x10000 ? size->bmp[cp >> 8].get() : nullptr;
    if (block && (*block)[cp & 0xff] >= 0.0f) return (*block)[cp & 0xff];
    if (cp >= 0x10000)
        if (auto it = size->advances.find(cp); it != size->advances.end()) return it->second;
    int advance = 0;
    if (!size->font || TTF_GlyphMetrics32(size->font, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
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
