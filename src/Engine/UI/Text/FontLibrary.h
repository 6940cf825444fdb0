#pragma once
// The UI's font: a CJK-capable face that fontconfig picks for Simplified Chinese, opened once per
// pixel size, with each size's glyph advances cached (SDL2_ttf's own cache has 256 slots, far
// fewer than a screen of Chinese text uses, so measuring through it would reload glyphs).
#include <memory>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace Engine::UI::Text {

class FontLibrary {
  public:
    // The library every label uses; initialises SDL2_ttf on first use.
    static FontLibrary& Shared();

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font file fontconfig chooses for lang "zh-cn" (empty when it finds none).
    static std::string FindCjkFont(int* faceIndex = nullptr);
    // Replaces the face (platforms without fontconfig ship the file); closes open sizes.
    void SetFontFile(std::string path, int faceIndex = 0);
    const std::string& FontFile() const { return m_path; }

    // The face at a pixel size (clamped to 1..512), or null when no font could be opened.
    TTF_Font* Get(int pixelSize);
    float Advance(int pixelSize, char32_t cp);
    int LineHeight(int pixelSize);

  private:
    struct Size;
    Size* SizeFor(int pixelSize);

    std::string m_path;
    int m_faceIndex = 0;
    bool m_initialisedTtf = false;
    std::unordered_map<int, std::unique_ptr<Size>> m_sizes;
    // The size asked for last: a text is measured at one size, character after character.
    int m_lastPixelSize = 0;
    Size* m_lastSize = nullptr;
};

} // namespace Engine::UI::Text
