#include "Engine/UI/Text/FontLibrary.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <vector>

#include "Engine/Core/Log.h"

namespace Engine::UI::Text {

struct FontLibrary::Size {
    TTF_Font* font = nullptr;
    int lineHeight = 0;
    // The Basic Multilingual Plane (all of Chinese in use) by index, unknown entries negative;
    // measuring a long text asks once per character, so this is the hot path.
    std::vector<float> bmp = std::vector<float>(0x10000, -1.0f);
    std::unordered_map<char32_t, float> advances; // the other planes
    ~Size() {
        if (font) TTF_CloseFont(font);
    }
};

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("TTF_Init: ") + TTF_GetError());
            return;
        }
    }
    m_initialisedTtf = true;
    m_path = FindCjkFont(&m_faceIndex);
    if (m_path.empty()) Log::Error("no CJK font found through fontconfig");
}

FontLibrary::~FontLibrary() {
    m_sizes.clear();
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

void FontLibrary::SetFontFile(std::string path, int faceIndex) {
    m_sizes.clear();
    m_lastSize = nullptr;
    m_path = std::move(path);
    m_faceIndex = faceIndex;
}

FontLibrary::Size* FontLibrary::SizeFor(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto it = m_sizes.find(pixelSize);
    if (it != m_sizes.end()) return it->second.get();
    auto size = std::make_unique<Size>();
    if (m_initialisedTtf && !m_path.empty()) {
        size->font = TTF_OpenFontIndex(m_path.c_str(), pixelSize, m_faceIndex);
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
    if (cp < 0x10000 && size->bmp[cp] >= 0.0f) return size->bmp[cp];
    if (cp >= 0x10000)
        if (auto it = size->advances.find(cp); it != size->advances.end()) return it->second;
    int advance = 0;
    if (!size->font || TTF_GlyphMetrics32(size->font, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        advance = std::clamp(pixelSize, 1, 512) / 2;
    const float a = static_cast<float>(advance);
    if (cp < 0x10000)
        size->bmp[cp] = a;
    else
        size->advances.emplace(cp, a);
    return a;
}

int FontLibrary::LineHeight(int pixelSize) {
    return SizeFor(pixelSize)->lineHeight;
}

} // namespace Engine::UI::Text
